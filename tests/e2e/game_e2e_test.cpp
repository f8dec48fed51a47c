// A whole game through the automation protocol by object names only, as QA
// plays it: the settings written as the menu would, the game scene loaded,
// each question read from the screen and the answer the shipped banks call
// right pressed; the game-over view after the house ad, and the wallet. In
// portrait and in landscape.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "program_session.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Every question of the shipped banks with its right answer's text.
std::map<std::string, std::string> RightAnswers() {
    std::map<std::string, std::string> right;
    const std::regex block(
        R"re(<question q="([^"]*)"\s*/>\s*<answers a="([^"]*)" b="([^"]*)" c="([^"]*)" d="([^"]*)" r="([0-3])")re");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(SV_BINARY_DIR) / "data" / "questions")) {
        if (entry.path().extension() != ".xml") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), block), end; m != end; ++m)
            right[(*m)[1]] = (*m)[2 + std::stoi((*m)[6])];
    }
    return right;
}

const json* Named(const json& ui, const std::string& name) {
    for (const json& e : ui["elements"]) {
        if (e["name"] == name) return &e;
    }
    return nullptr;
}

struct Orientation {
    const char* name;
    std::vector<std::string> flags;
    int stored;  // settingsScreenOrientation: 0 portrait, 1 landscape
};

void PrintTo(const Orientation& orientation, std::ostream* out) { *out << orientation.name; }

class GameE2E : public ::testing::TestWithParam<Orientation> {
protected:
    void SetUp() override {
        fs::create_directories(work);
        std::vector<std::string> flags = {"--headless", "--ads", "local"};
        flags.insert(flags.end(), GetParam().flags.begin(), GetParam().flags.end());
        session = std::make_unique<e2e::ProgramSession>(flags, work);
    }
    void TearDown() override {
        session.reset();
        fs::remove_all(work);
    }

    json Send(const std::string& command) {
        json answer = session->Send(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer.dump();
        return answer;
    }
    int Money() {
        const json money = Send("prefs Money");
        return money["int"].is_number() ? money["int"].get<int>() : 0;
    }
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
    // Reads the question and its four answers on rung `rung`; the name of
    // the right answer's widget and of a wrong one.
    std::pair<std::string, std::string> ReadQuestion(int rung) {
        Send("wait 0.5");
        const json ui = Send("ui");
        const json* number = Named(ui, "QuestionNumberText");
        const json* question = Named(ui, "QuestionText");
        if (!number || !question) {
            ADD_FAILURE() << "no question on screen at rung " << rung;
            return {};
        }
        EXPECT_EQ((*number)["text"], std::to_string(rung));
        const auto found = banks.find((*question)["text"].get<std::string>());
        if (found == banks.end()) {
            ADD_FAILURE() << "a question no bank holds: " << (*question)["text"];
            return {};
        }
        std::string right, wrong;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "AnswerWidget" + std::to_string(i);
            const json* answer = Named(ui, name);
            if (!answer) {
                ADD_FAILURE() << name << " is not on screen";
                continue;
            }
            EXPECT_FALSE((*answer)["text"].get<std::string>().empty()) << name;
            if ((*answer)["text"] == found->second) {
                right = name;
            } else {
                wrong = name;
            }
        }
        EXPECT_FALSE(right.empty()) << "the right answer is not among the four: " << found->second;
        return {right, wrong};
    }
    // The game-over view once the house ad that comes before it is closed.
    json GameOverAfterTheAd() {
        Send("wait 1.5");
        const json withAd = Send("ui");
        EXPECT_NE(Named(withAd, "CloseAdButton"), nullptr) << "no house ad before the game-over view";
        Send("click name=CloseAdButton");
        Send("wait 0.5");
        const json ui = Send("ui");
        EXPECT_EQ(Named(ui, "CloseAdButton"), nullptr) << "the house ad is still up";
        bool view = false;
        for (const json& e : ui["elements"]) view = view || e["id"].get<std::string>().starts_with("GameOverView/");
        EXPECT_TRUE(view) << "the game-over view is not on screen";
        const json* quote = Named(ui, "QouteText");
        EXPECT_TRUE(quote && !(*quote)["text"].get<std::string>().empty()) << "no quote";
        EXPECT_NE(Named(ui, "ExitToMenuButton"), nullptr);
        return ui;
    }
    static std::string Prize(const json& ui) {
        const json* prize = Named(ui, "PrizeText");
        return prize ? (*prize)["text"].get<std::string>() : std::string();
    }

    const std::map<std::string, std::string> banks = RightAnswers();
    fs::path work = fs::temp_directory_path() / ("sv-game-e2e-" + std::to_string(std::random_device{}()));
    std::unique_ptr<e2e::ProgramSession> session;
};

TEST_P(GameE2E, APlayerWhoAnswersRightWinsTheMillionAndTheWalletGrowsByIt) {
    ASSERT_GT(banks.size(), 100u) << "the shipped banks were not read";
    const int before = Money();
    StartCommonGame();
    for (int rung = 1; rung <= 15; ++rung) {
        const auto [right, wrong] = ReadQuestion(rung);
        ASSERT_FALSE(right.empty());
        Send("click name=" + right);
        Send("wait 4.5");
    }
    const json ui = GameOverAfterTheAd();
    EXPECT_TRUE(Prize(ui).starts_with("1\u00a0000\u00a0000")) << Prize(ui);
    EXPECT_EQ(Money(), before + 1'000'000);
    EXPECT_EQ(session->Quit(), 0);
}

TEST_P(GameE2E, AWrongAnswerOnRungSevenWithTheSponsorDeclinedPaysTheFireproofSumOfRungFive) {
    const int before = Money();
    StartCommonGame();
    for (int rung = 1; rung <= 6; ++rung) {
        const auto [right, wrong] = ReadQuestion(rung);
        ASSERT_FALSE(right.empty());
        Send("click name=" + right);
        Send("wait 4.5");
    }
    const auto [right, wrong] = ReadQuestion(7);
    ASSERT_FALSE(wrong.empty());
    Send("click name=" + wrong);
    Send("wait 6");  // the reveal, then the offer slides in
    const json offer = Send("ui");
    ASSERT_NE(Named(offer, "YesButton"), nullptr) << "no sponsor's offer after the wrong answer";
    Send("click name=NoButton");
    const json ui = GameOverAfterTheAd();
    EXPECT_TRUE(Prize(ui).starts_with("1\u00a0000")) << Prize(ui);
    EXPECT_FALSE(Prize(ui).starts_with("1\u00a0000\u00a0")) << Prize(ui);
    EXPECT_EQ(Money(), before + 1'000);
    EXPECT_EQ(session->Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, GameE2E,
                         ::testing::Values(Orientation{"portrait", {}, 0},
                                           Orientation{"landscape", {"--window", "1920x1080"}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
