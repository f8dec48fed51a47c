#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/gameservices/achievement_catalogue.hpp"
#include "platform/gameservices/local_game_services_sdk.hpp"
#include "platform/log/log.hpp"
#include "support/test_runtime.hpp"

namespace {

namespace gs = platform::gameservices;
using testing_support::TempDir;

const std::filesystem::path kData = SV_TEST_DATA_DIR;

// A signed-in local SDK over a user folder and the shipped data.
std::unique_ptr<gs::LocalGameServicesSdk> SignedIn(const std::filesystem::path& userDir,
                                                   const std::filesystem::path& dataDir = kData) {
    auto sdk = std::make_unique<gs::LocalGameServicesSdk>(userDir, dataDir);
    sdk->Activate();
    gs::SignInStatus status = gs::SignInStatus::Canceled;
    sdk->Authenticate([&](gs::SignInStatus s) { status = s; });
    EXPECT_EQ(status, gs::SignInStatus::Success) << sdk->Problem().value_or("");
    return sdk;
}

gs::AchievementState StateOf(gs::GameServicesSdk& sdk, const std::string& id) {
    gs::AchievementState found;
    sdk.LoadAchievements([&](std::vector<gs::AchievementState> all) {
        for (auto& a : all) {
            if (a.id == id) found = a;
        }
    });
    EXPECT_EQ(found.id, id);
    return found;
}

std::optional<std::int64_t> PlayerScore(gs::GameServicesSdk& sdk, const std::string& board) {
    std::optional<std::int64_t> score;
    sdk.LoadScores(board, gs::LeaderboardStart::PlayerCentered, 1, gs::LeaderboardCollection::Public,
                   gs::LeaderboardTimeSpan::AllTime, [&](gs::LeaderboardScores s) {
                       EXPECT_TRUE(s.valid);
                       if (s.playerScore) {
                           score = s.playerScore->value;
                           EXPECT_EQ(s.playerScore->formattedValue, std::to_string(s.playerScore->value));
                       }
                   });
    return score;
}

TEST(GameservicesLocalSdk, KeepsThePlayerAchievementsAndScoresAcrossRuns) {
    TempDir user;
    std::string id;
    {
        auto sdk = SignedIn(user.Path());
        id = sdk->LocalPlayer().id;
        EXPECT_FALSE(id.empty());
        sdk->ReportProgress("achievement_lets_continue", 100.0, nullptr);
        sdk->IncrementAchievement("achievement_rookie_player", 3, nullptr);
        sdk->ReportProgress("achievement_intermediate_player", 0.0, nullptr);
        sdk->ReportScore(1500, "leaderboard_monsieur_vantors", nullptr);
    }
    EXPECT_TRUE(std::filesystem::exists(user.Path() / "gameservices.sqlite3"));
    auto again = SignedIn(user.Path());
    EXPECT_EQ(again->LocalPlayer().id, id) << "the player id is stable";
    EXPECT_TRUE(StateOf(*again, "achievement_lets_continue").completed);
    EXPECT_EQ(StateOf(*again, "achievement_rookie_player").currentSteps, 3);
    EXPECT_TRUE(StateOf(*again, "achievement_intermediate_player").revealed);
    EXPECT_FALSE(StateOf(*again, "achievement_advanced_player").revealed);
    EXPECT_EQ(PlayerScore(*again, "leaderboard_monsieur_vantors"), 1500);
}

TEST(GameservicesLocalSdk, IncrementsCountToTheTotalAndUnlockThereWithoutRevealingOnTheWay) {
    TempDir user;
    auto sdk = SignedIn(user.Path());
    // Fifty games complete the hidden second tier; counting alone keeps it hidden.
    for (int i = 0; i < 49; ++i) sdk->IncrementAchievement("achievement_intermediate_player", 1, nullptr);
    gs::AchievementState s = StateOf(*sdk, "achievement_intermediate_player");
    EXPECT_EQ(s.currentSteps, 49);
    EXPECT_EQ(s.totalSteps, 50);
    EXPECT_FALSE(s.completed);
    EXPECT_FALSE(s.revealed);
    sdk->IncrementAchievement("achievement_intermediate_player", 5, nullptr);
    s = StateOf(*sdk, "achievement_intermediate_player");
    EXPECT_EQ(s.currentSteps, 50) << "never beyond the total";
    EXPECT_TRUE(s.completed);
    EXPECT_TRUE(s.revealed) << "an unlocked achievement is shown";

    // The trial reward's five steps at a time.
    for (int i = 0; i < 5; ++i) sdk->IncrementAchievement("achievement_taster", 5, nullptr);
    EXPECT_TRUE(StateOf(*sdk, "achievement_taster").completed);
}

TEST(GameservicesLocalSdk, RefusesWhatTheServiceWouldRefuse) {
    TempDir user;
    auto sdk = SignedIn(user.Path());
    struct Case {
        const char* what;
        std::function<void(gs::GameServicesSdk::Done)> call;
    };
    const std::vector<Case> cases = {
        {"unknown achievement", [&](auto done) { sdk->ReportProgress("achievement_nobody", 100.0, done); }},
        {"increment of a standard one", [&](auto done) { sdk->IncrementAchievement("achievement_bookworm", 1, done); }},
        {"zero steps", [&](auto done) { sdk->IncrementAchievement("achievement_taster", 0, done); }},
        {"negative steps", [&](auto done) { sdk->IncrementAchievement("achievement_taster", -5, done); }},
        {"negative progress", [&](auto done) { sdk->ReportProgress("achievement_bookworm", -1.0, done); }},
        {"unknown leaderboard", [&](auto done) { sdk->ReportScore(10, "leaderboard_nobody", done); }},
    };
    platform::log::ScopedLogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool answer = true;
        c.call([&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer);
    }
    EXPECT_EQ(StateOf(*sdk, "achievement_taster").currentSteps, 0);
    EXPECT_FALSE(StateOf(*sdk, "achievement_bookworm").completed);

    // Nobody signed in: everything fails, nothing is kept.
    gs::LocalGameServicesSdk quiet(user.Path(), kData);
    quiet.Activate();
    bool answer = true;
    quiet.ReportProgress("achievement_bookworm", 100.0, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
    quiet.ShowAchievementsUI();
    EXPECT_TRUE(quiet.ScreenRequests().empty());
    EXPECT_EQ(quiet.LocalPlayer().id, "");
}

TEST(GameservicesLocalSdk, ProgressRevealsUnlocksAndMovesIncrementalOnes) {
    TempDir user;
    auto sdk = SignedIn(user.Path());
    sdk->ReportProgress("achievement_surpassing_the_master", 0.0, nullptr);
    gs::AchievementState s = StateOf(*sdk, "achievement_surpassing_the_master");
    EXPECT_TRUE(s.revealed);
    EXPECT_FALSE(s.completed);
    EXPECT_EQ(s.currentSteps, 0);

    sdk->ReportProgress("achievement_rookie_player", 50.0, nullptr);  // 10 games in all
    EXPECT_EQ(StateOf(*sdk, "achievement_rookie_player").currentSteps, 5);
    sdk->ReportProgress("achievement_rookie_player", 100.0, nullptr);
    EXPECT_TRUE(StateOf(*sdk, "achievement_rookie_player").completed);
    sdk->ReportProgress("achievement_rookie_player", 0.0, nullptr);
    EXPECT_TRUE(StateOf(*sdk, "achievement_rookie_player").completed) << "progress never goes back";
}

TEST(GameservicesLocalSdk, TheLeaderboardKeepsTheBestScore) {
    TempDir user;
    auto sdk = SignedIn(user.Path());
    EXPECT_EQ(PlayerScore(*sdk, "leaderboard_monsieur_vantors"), std::nullopt);
    sdk->ReportScore(500, "leaderboard_monsieur_vantors", nullptr);
    sdk->ReportScore(300, "leaderboard_monsieur_vantors", nullptr);
    EXPECT_EQ(PlayerScore(*sdk, "leaderboard_monsieur_vantors"), 500);
    sdk->ReportScore(2147483647, "leaderboard_monsieur_vantors", nullptr);
    EXPECT_EQ(PlayerScore(*sdk, "leaderboard_monsieur_vantors"), 2147483647);

    bool valid = true;
    sdk->LoadScores("leaderboard_nobody", gs::LeaderboardStart::PlayerCentered, 1, gs::LeaderboardCollection::Public,
                    gs::LeaderboardTimeSpan::AllTime, [&](gs::LeaderboardScores s) { valid = s.valid; });
    EXPECT_FALSE(valid);
}

TEST(GameservicesLocalSdk, TheProfileIsTheSystemUserWithTheGamesAvatar) {
    TempDir user;
    auto sdk = SignedIn(user.Path());
    const gs::PlayerProfile p = sdk->LocalPlayer();
    EXPECT_EQ(p.displayName, gs::LocalGameServicesSdk::SystemUserName());
    EXPECT_FALSE(p.displayName.empty());
    ASSERT_EQ(p.imageUrl.rfind("file:///", 0), 0u) << p.imageUrl;
    EXPECT_NE(p.imageUrl.find("art/profile/local_player.svg"), std::string::npos);
    EXPECT_EQ(gs::LocalGameServicesSdk::FileUrl("/tmp/игра 1/a.svg"),
              "file:///tmp/%D0%B8%D0%B3%D1%80%D0%B0%201/a.svg");

    sdk->ShowAchievementsUI();
    sdk->ShowLeaderboardUI();
    EXPECT_EQ(sdk->TakeScreenRequests(),
              (std::vector<gs::BuiltInScreen>{gs::BuiltInScreen::Achievements, gs::BuiltInScreen::Leaderboards}));
    EXPECT_TRUE(sdk->ScreenRequests().empty());
}

TEST(GameservicesLocalSdk, ADamagedDatabaseIsMovedAsideAndAFreshOneStarted) {
    TempDir user;
    {
        std::ofstream garbage(user.Path() / "gameservices.sqlite3", std::ios::binary);
        garbage << std::string(4096, 'x');
    }
    platform::log::ScopedLogCapture log;
    auto sdk = SignedIn(user.Path());
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "damaged"));
    sdk->ReportProgress("achievement_bookworm", 100.0, nullptr);
    EXPECT_TRUE(StateOf(*sdk, "achievement_bookworm").completed);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(user.Path())) {
        aside += entry.path().filename().string().find(".damaged-") != std::string::npos;
    }
    EXPECT_EQ(aside, 1);
}

TEST(GameservicesLocalSdk, ABrokenCatalogueIsNamedAndSignInFails) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {"not json", "records/achievements.json: is not valid JSON"},
        {R"({"leaderboards": []})", "records/achievements.json: achievements is missing"},
        {R"({"achievements": [{"id": "a", "title": "A", "description": "", "incremental": true, "hidden": false}],
             "leaderboards": []})",
         "records/achievements.json: achievements[0] «a»: steps is missing"},
        {R"({"achievements": [{"id": "a", "title": "A", "description": "", "incremental": true, "steps": 0,
             "hidden": false}], "leaderboards": []})",
         "achievements[0] «a»: steps must be a whole number of at least 1"},
        {R"({"achievements": [{"id": "a", "title": "A", "description": "", "incremental": false, "hidden": false},
                              {"id": "a", "title": "B", "description": "", "incremental": false, "hidden": false}],
             "leaderboards": []})",
         "achievements[1] «a»: the id is used twice"},
        {R"({"achievements": [{"id": "a", "title": "A", "description": "", "incremental": false, "hidden": "no"}],
             "leaderboards": []})",
         "achievements[0] «a»: hidden must be true or false"},
        {R"({"achievements": [], "leaderboards": [{"id": "", "title": "L", "description": ""}]})",
         "leaderboards[0] «»: id must not be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto parsed = gs::AchievementCatalogue::Parse(c.json, "records/achievements.json");
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_NE(std::get<std::string>(parsed).find(c.fault), std::string::npos) << std::get<std::string>(parsed);
    }

    TempDir data, user;
    std::filesystem::create_directories(data.Path() / "records");
    std::ofstream(data.Path() / "records" / "achievements.json") << cases[2].json;
    platform::log::ScopedLogCapture log;
    gs::LocalGameServicesSdk sdk(user.Path(), data.Path());
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "steps is missing"));
    sdk.Activate();
    gs::SignInStatus status = gs::SignInStatus::Success;
    sdk.Authenticate([&](gs::SignInStatus s) { status = s; });
    EXPECT_EQ(status, gs::SignInStatus::InternalError);
    EXPECT_FALSE(sdk.IsAuthenticated());
}

TEST(GameservicesLocalSdk, TheShippedCatalogueLoads) {
    auto loaded = gs::AchievementCatalogue::Load(kData / "records" / "achievements.json", "records/achievements.json");
    ASSERT_TRUE(std::holds_alternative<gs::AchievementCatalogue>(loaded)) << std::get<std::string>(loaded);
    const auto& catalogue = std::get<gs::AchievementCatalogue>(loaded);
    EXPECT_EQ(catalogue.achievements.size(), 30u);
    ASSERT_NE(catalogue.FindAchievement("achievement_taster"), nullptr);
    EXPECT_EQ(catalogue.FindAchievement("achievement_taster")->steps, 25);
    EXPECT_NE(catalogue.FindLeaderboard("leaderboard_monsieur_vantors"), nullptr);
}

}  // namespace
