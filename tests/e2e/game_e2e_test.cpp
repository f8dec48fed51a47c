// A whole game through the automation protocol by object names only, as QA
// plays it: the settings written as the menu would, the game scene loaded,
// each question read from the screen and the answer the shipped banks call
// right pressed; the game-over view after the house ad, and the wallet. In
// portrait and in landscape.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game_player.hpp"
#include "program_session.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class GameE2E : public ::testing::TestWithParam<e2e::Orientation> {
protected:
    void SetUp() override {
        run = std::make_unique<e2e::PlayerRun>(GetParam().flags, "sv-game-e2e-");
        player = run->player.get();
        session = run->session.get();
    }
    void TearDown() override { run.reset(); }

    json Send(const std::string& command) { return player->Send(command); }
    void StartCommonGame() {
        EXPECT_EQ(Send("prefs settingsScreenOrientation")["int"], GetParam().stored);
        for (const char* line : {"set selectedLifeline_0 text FiftyFiftyLifeline",
                                 "set selectedLifeline_1 text AudienceHelpLifeline",
                                 "set selectedLifeline_2 text FriendHelpLifeline",
                                 "set selectedGameCollection_ text vantor", "set focusedGameCollection_ int 0",
                                 "set selectedGameHardness_ text CommonGame"})
            Send(line);
        EXPECT_EQ(Send("load GameScene")["scene"], "GameScene");
    }

    std::unique_ptr<e2e::PlayerRun> run;
    e2e::GamePlayer* player = nullptr;
    e2e::ProgramSession* session = nullptr;
};

TEST_P(GameE2E, APlayerWhoAnswersRightWinsTheMillionAndTheWalletGrowsByIt) {
    ASSERT_TRUE(player->BanksRead()) << "the shipped banks were not read";
    const int before = player->Money();
    StartCommonGame();
    player->AnswerRight(1, 15);
    const json ui = player->GameOverAfterTheAd();
    EXPECT_TRUE(e2e::GamePlayer::Prize(ui).starts_with("1\u00a0000\u00a0000")) << e2e::GamePlayer::Prize(ui);
    EXPECT_EQ(player->Money(), before + 1'000'000);
    EXPECT_EQ(session->Quit(), 0);
}

TEST_P(GameE2E, AWrongAnswerOnRungSevenWithTheSponsorDeclinedPaysTheFireproofSumOfRungFive) {
    const int before = player->Money();
    StartCommonGame();
    player->AnswerRight(1, 6);
    const auto [right, wrong] = player->ReadQuestion(7);
    ASSERT_FALSE(wrong.empty());
    Send("click name=" + wrong);
    Send("wait 6");  // the reveal, then the offer slides in
    const json offer = Send("ui");
    ASSERT_NE(e2e::Named(offer, "YesButton"), nullptr) << "no sponsor's offer after the wrong answer";
    Send("click name=NoButton");
    const json ui = player->GameOverAfterTheAd();
    const std::string prize = e2e::GamePlayer::Prize(ui);
    EXPECT_TRUE(prize.starts_with("1\u00a0000")) << prize;
    EXPECT_FALSE(prize.starts_with("1\u00a0000\u00a0")) << prize;
    EXPECT_EQ(player->Money(), before + 1'000);
    EXPECT_EQ(session->Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, GameE2E,
                         ::testing::Values(e2e::kPortrait, e2e::kLandscape),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
