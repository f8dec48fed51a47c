// The whole way a new player takes, through the automation protocol alone
// (clicks, drags and keys by object names and texts), from a fresh user
// folder: the start screen, the carousel, the lifelines and the difficulty,
// a game won in "vantor", back to the menu, "history" bought with part of
// the million, a second game stopped on rung 2, and back again. Then the
// wallet, the purchase, its achievement in the game services' database and
// the tutorials seen. In portrait and in landscape.

#include <gtest/gtest.h>

#include <sqlite3.h>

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

constexpr int kHistoryPrice = 80'000;
constexpr int kRungTwoSum = 200;

bool Unlocked(const fs::path& database, const std::string& achievement) {
    sqlite3* handle = nullptr;
    bool unlocked = false;
    if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, "SELECT unlocked FROM achievements WHERE id = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, achievement.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) unlocked = sqlite3_column_int(stmt, 0) == 1;
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return unlocked;
}

class MenuJourneyE2E : public ::testing::TestWithParam<e2e::Orientation> {
protected:
    void SetUp() override {
        run = std::make_unique<e2e::PlayerRun>(GetParam().flags, "sv-menu-e2e-");
        player = run->player.get();
        session = run->session.get();
    }
    void TearDown() override { run.reset(); }

    json Send(const std::string& command) { return player->Send(command); }
    std::string Scene() { return Send("scene")["scene"].get<std::string>(); }
    bool OnScreen(const std::string& name) { return e2e::Named(Send("ui"), name) != nullptr; }

    // A tutorial offered the first time a view shows is watched and closed.
    void CloseTutorialIfShown() {
        Send("wait 2");  // offered half a second after the view shows, then its 0.8 s opening
        const json ui = Send("ui");
        for (const json& e : ui["elements"]) {
            const std::string id = e["id"].get<std::string>();
            if (id.find("Tutorial") != std::string::npos && e["name"] == "CloseButton") {
                Send("click id=" + id);
                Send("wait 1.5");
                return;
            }
        }
    }
    // From the start screen to the first question of a common game in this collection.
    void IntoAGame(const std::string& collection) {
        Send("click name=GameCover " + collection);
        CloseTutorialIfShown();
        for (const char* lifeline : {"FiftyFiftyLifeline", "AudienceHelpLifeline", "FriendHelpLifeline"}) {
            Send(std::string("click name=") + lifeline);
            Send("wait 1");
        }
        const json ui = Send("ui");
        const json* option = e2e::Named(ui, "DragSelectOptionCommonGame");
        ASSERT_NE(option, nullptr) << "no difficulty to drag to";
        const json& r = (*option)["rect"];
        const double x = r[0].get<double>() + r[2].get<double>() / 2, y = r[1].get<double>() + r[3].get<double>() / 2;
        Send("drag name=DragSelectElement " + std::to_string(x) + " " + std::to_string(y));
        Send("wait 1.5");
        EXPECT_EQ(Scene(), "GameScene");
        EXPECT_EQ(Send("prefs selectedGameCollection_")["text"], collection);
        EXPECT_EQ(Send("prefs selectedGameHardness_")["text"], "CommonGame");
    }
    void BackToTheMenu() {
        Send("click name=ExitToMenuButton");
        Send("wait 1");
        EXPECT_EQ(Scene(), "MenuScene");
    }

    std::unique_ptr<e2e::PlayerRun> run;
    e2e::GamePlayer* player = nullptr;
    e2e::ProgramSession* session = nullptr;
};

TEST_P(MenuJourneyE2E, AWonGameBuysHistoryWhoseGameAddsItsPrize) {
    ASSERT_TRUE(player->BanksRead()) << "the shipped banks were not read";
    EXPECT_EQ(Scene(), "MenuScene");
    EXPECT_EQ(player->Money(), 0);

    // The first game: the free collection, every answer right.
    Send("click name=Logo");
    CloseTutorialIfShown();
    IntoAGame("vantor");
    player->AnswerRight(1, 15);
    player->GameOverAfterTheAd();
    EXPECT_EQ(player->Money(), 1'000'000);
    BackToTheMenu();

    // "history" bought from the carousel's next cover.
    Send("click name=Logo");
    Send("wait 1");
    Send("click name=NextButton");
    Send("wait 1");
    EXPECT_EQ(player->Int("focusedGameCollection_"), 1);
    Send("click name=BuyButton");
    Send("wait 1");
    Send("click text=Да, купить");
    Send("wait 1.5");  // the dialog's close
    EXPECT_EQ(player->Money(), 1'000'000 - kHistoryPrice);
    EXPECT_EQ(player->Int("gameCollectionPurchased_1"), 1);

    // The second game: two right answers, then the money taken.
    IntoAGame("history");
    player->AnswerRight(1, 2);
    Send("click name=ExitGameWithMoneyButton");
    Send("wait 1");
    Send("click name=YesButton");
    const json over = player->GameOverAfterTheAd();
    EXPECT_TRUE(e2e::GamePlayer::Prize(over).starts_with(std::to_string(kRungTwoSum))) << e2e::GamePlayer::Prize(over);
    BackToTheMenu();

    EXPECT_EQ(player->Money(), 1'000'000 - kHistoryPrice + kRungTwoSum);
    EXPECT_EQ(player->Int("tutorialShowed_selectGameCollection"), 1);
    EXPECT_EQ(player->Int("tutorialShowed_selectLifelines"), 1);
    EXPECT_EQ(session->Quit(), 0);
    EXPECT_TRUE(Unlocked(run->work / "user" / "gameservices.sqlite3", "achievement_historical_moment"));
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, MenuJourneyE2E,
                         ::testing::Values(e2e::kPortrait, e2e::kLandscape),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
