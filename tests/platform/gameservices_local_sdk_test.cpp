#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/gameservices/achievement_catalogue.hpp"
#include "platform/gameservices/local_game_services_sdk.hpp"
#include "platform/gameservices/local_services_screen.hpp"
#include "platform/input/input_event.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/sqlite_connection.hpp"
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

// The database file opened by another program, which sees only what was
// committed, and may set traps of its own.
class OtherConnection : public testing_support::SqliteConnection {
public:
    using SqliteConnection::SqliteConnection;

    // The steps stored for an achievement, or nothing when it has no row.
    std::optional<std::int64_t> Steps(const std::string& id) {
        return Int("SELECT steps FROM achievements WHERE id = ?1", id);
    }
    std::optional<std::int64_t> Unlocked(const std::string& id) {
        return Int("SELECT unlocked FROM achievements WHERE id = ?1", id);
    }
    std::optional<std::int64_t> Score(const std::string& board) {
        return Int("SELECT score FROM scores WHERE leaderboard = ?1", board);
    }
    // Makes every write of this achievement's row fail, as a full disk would.
    void Refuse(const std::string& id) {
        for (const char* event : {"INSERT", "UPDATE"}) {
            Exec(std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                 " ON achievements WHEN NEW.id = '" + id + "' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
        }
    }
    void StopRefusing() { Exec("DROP TRIGGER refuse_INSERT; DROP TRIGGER refuse_UPDATE"); }
};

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

TEST(GameservicesLocalSdk, AWriteBatchStoresItsCallsTogetherWhenTheOutermostOneEnds) {
    TempDir user;
    auto sdk = SignedIn(user.Path());
    OtherConnection file(user.Path() / gs::LocalGameServicesSdk::kDatabaseFile);
    {
        auto outer = sdk->BeginWriteBatch();
        bool answered = false;
        sdk->IncrementAchievement("achievement_rookie_player", 2, [&](bool ok) { answered = ok; });
        EXPECT_TRUE(answered) << "a call in a batch answers at once, as alone";
        sdk->ReportProgress("achievement_lets_continue", 100.0, nullptr);
        sdk->ReportScore(700, "leaderboard_monsieur_vantors", nullptr);
        {
            auto inner = sdk->BeginWriteBatch();
            sdk->IncrementAchievement("achievement_taster", 5, nullptr);
        }
        EXPECT_EQ(file.Steps("achievement_rookie_player"), std::nullopt) << "nothing is written while a batch is open";
        EXPECT_EQ(file.Steps("achievement_taster"), std::nullopt) << "an inner batch writes nothing by itself";
        EXPECT_EQ(file.Score("leaderboard_monsieur_vantors"), std::nullopt);
        EXPECT_EQ(StateOf(*sdk, "achievement_rookie_player").currentSteps, 2) << "the SDK tells what it holds";
        EXPECT_EQ(PlayerScore(*sdk, "leaderboard_monsieur_vantors"), 700);
    }
    EXPECT_EQ(file.Steps("achievement_rookie_player"), 2);
    EXPECT_EQ(file.Unlocked("achievement_lets_continue"), 1);
    EXPECT_EQ(file.Steps("achievement_taster"), 5);
    EXPECT_EQ(file.Score("leaderboard_monsieur_vantors"), 700);

    // Ended early, a batch writes then; an empty one, or its destructor after
    // End, writes nothing more.
    auto early = sdk->BeginWriteBatch();
    sdk->IncrementAchievement("achievement_rookie_player", 1, nullptr);
    early.End();
    EXPECT_EQ(file.Steps("achievement_rookie_player"), 3);
    { auto empty = sdk->BeginWriteBatch(); }
    sdk->IncrementAchievement("achievement_rookie_player", 1, nullptr);
    EXPECT_EQ(file.Steps("achievement_rookie_player"), 4) << "outside a batch every call writes at once";

    // The SDK closing under an open batch writes what it holds.
    auto left = sdk->BeginWriteBatch();
    sdk->IncrementAchievement("achievement_taster", 5, nullptr);
    sdk.reset();
    EXPECT_EQ(file.Steps("achievement_taster"), 10);
    left.End();  // the SDK is gone: nothing to do
}

TEST(GameservicesLocalSdk, AFailedBatchWritesNothingIsLoggedOnceAndGoesWithTheNextWrite) {
    TempDir user;
    const std::filesystem::path db = user.Path() / gs::LocalGameServicesSdk::kDatabaseFile;
    auto sdk = SignedIn(user.Path());
    OtherConnection file(db);
    sdk->IncrementAchievement("achievement_rookie_player", 1, nullptr);
    file.Refuse("achievement_taster");

    platform::log::ScopedLogCapture log;
    for (int batch = 0; batch < 2; ++batch) {
        auto scope = sdk->BeginWriteBatch();
        sdk->IncrementAchievement("achievement_rookie_player", 1, nullptr);
        sdk->IncrementAchievement("achievement_taster", 5, nullptr);
        sdk->ReportScore(300, "leaderboard_monsieur_vantors", nullptr);
    }
    EXPECT_EQ(log.Count(platform::log::Level::Error), 1) << "one line for a failure that goes on";
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, db.string()));
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "refused by the test"));
    EXPECT_EQ(file.Steps("achievement_rookie_player"), 1) << "the batch is written whole or not at all";
    EXPECT_EQ(file.Score("leaderboard_monsieur_vantors"), std::nullopt);
    EXPECT_EQ(StateOf(*sdk, "achievement_rookie_player").currentSteps, 3) << "the game goes on with the progress";
    EXPECT_EQ(StateOf(*sdk, "achievement_taster").currentSteps, 10);

    file.StopRefusing();
    sdk->ReportProgress("achievement_bookworm", 100.0, nullptr);
    EXPECT_EQ(file.Steps("achievement_rookie_player"), 3);
    EXPECT_EQ(file.Steps("achievement_taster"), 10);
    EXPECT_EQ(file.Score("leaderboard_monsieur_vantors"), 300);
    EXPECT_EQ(file.Unlocked("achievement_bookworm"), 1);

    // After a good write, a new failure is told again.
    file.Refuse("achievement_taster");
    sdk->IncrementAchievement("achievement_taster", 5, nullptr);
    EXPECT_EQ(log.Count(platform::log::Level::Error), 2);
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
    EXPECT_NE(p.imageUrl.find("art/profile/local_player.png"), std::string::npos);
    EXPECT_EQ(gs::LocalGameServicesSdk::FileUrl("/tmp/игра 1/a.svg"), "file:///tmp/%D0%B8%D0%B3%D1%80%D0%B0%201/a.svg");

    sdk->ShowAchievementsUI();
    sdk->ShowLeaderboardUI();
    EXPECT_EQ(sdk->TakeScreenRequests(),
              (std::vector<gs::BuiltInScreen>{gs::BuiltInScreen::Achievements, gs::BuiltInScreen::Leaderboards}));
    EXPECT_TRUE(sdk->ScreenRequests().empty());
}

// The screen's line of an achievement: the lines follow the catalogue.
gs::ScreenLine LineOf(const gs::LocalGameServicesSdk& sdk, const gs::ScreenContent& content, const std::string& id) {
    const auto& all = sdk.Catalogue()->achievements;
    for (std::size_t i = 0; i < all.size() && i < content.lines.size(); ++i) {
        if (all[i].id == id) return content.lines[i];
    }
    ADD_FAILURE() << "no line for " << id;
    return {};
}

int ScreensOnShow(platform::World& world) {
    int count = 0;
    for (const auto& child : world.SceneRoot().Children())
        count += child->GetComponent<gs::LocalServicesScreen>() != nullptr;
    return count;
}

// The screens write their numbers the way the game asks (it groups digits).
class WithNumberFormat {
public:
    WithNumberFormat() : _saved(gs::LocalServicesScreen::Presentation()) {
        gs::ServicesScreenPresentation p = _saved;
        p.formatNumber = [](long long n) {
            std::string text = std::to_string(n);
            text.insert(text.begin(), '#');
            return text;
        };
        gs::LocalServicesScreen::SetPresentation(std::move(p));
    }
    ~WithNumberFormat() { gs::LocalServicesScreen::SetPresentation(_saved); }

private:
    gs::ServicesScreenPresentation _saved;
};

TEST(GameservicesLocalSdk, TheAchievementsScreenTellsWhatIsDoneAndKeepsHiddenOnesHidden) {
    WithNumberFormat format;
    TempDir user;
    auto sdk = SignedIn(user.Path());
    sdk->IncrementAchievement("achievement_rookie_player", 3, nullptr);
    sdk->ReportProgress("achievement_bookworm", 100.0, nullptr);
    sdk->ReportProgress("achievement_infinite_eternity", 0.0, nullptr);    // revealed, far from done
    sdk->IncrementAchievement("achievement_advanced_player", 7, nullptr);  // hidden, counting

    const gs::ScreenContent content = sdk->AchievementsScreen();
    EXPECT_EQ(content.heading, "Достижения");
    EXPECT_EQ(content.note, "Получено 1 из 30");
    ASSERT_EQ(content.lines.size(), 30u);
    const gs::AchievementDefinition& rookie = *sdk->Catalogue()->FindAchievement("achievement_rookie_player");
    EXPECT_EQ(LineOf(*sdk, content, "achievement_rookie_player"),
              (gs::ScreenLine{rookie.title, rookie.description, "#3 из #10", false}));
    EXPECT_EQ(LineOf(*sdk, content, "achievement_bookworm").state, "Получено");
    EXPECT_TRUE(LineOf(*sdk, content, "achievement_bookworm").done);
    EXPECT_EQ(LineOf(*sdk, content, "achievement_infinite_eternity").state, "#0 из #10000");
    EXPECT_EQ(LineOf(*sdk, content, "achievement_advanced_player"),
              (gs::ScreenLine{"Скрытое достижение", "Подробности откроются позже.", "", false}))
        << "a hidden tier tells neither its name nor its count";
    EXPECT_EQ(LineOf(*sdk, content, "achievement_sorvel_vantor").state, "Не получено");

    const gs::ScreenContent board = sdk->LeaderboardScreen();
    ASSERT_EQ(board.lines.size(), 1u);
    EXPECT_EQ(board.lines[0].title, "Месье Ванторы");
    EXPECT_EQ(board.lines[0].state, "Пока без результата");
    sdk->ReportScore(1500, "leaderboard_monsieur_vantors", nullptr);
    EXPECT_EQ(sdk->LeaderboardScreen().lines[0].state,
              "1. " + gs::LocalGameServicesSdk::SystemUserName() + " — #1500");
}

TEST(GameservicesLocalSdk, TheBuiltInScreensOpenOverTheGameBlockItAndCloseOnTheButton) {
    testing_support::TestRuntime rt;
    platform::UiSystem ui{rt.Runtime(), nullptr};
    {
        gs::LocalGameServicesSdk nobody(rt.UserDir(), kData);
        nobody.Activate();
        nobody.ShowAchievementsUI();
        EXPECT_EQ(ScreensOnShow(rt.World()), 0) << "nobody signed in, nothing shown";
    }
    auto sdk = SignedIn(rt.UserDir());
    sdk->ShowAchievementsUI();
    gs::LocalServicesScreen* screen = gs::LocalServicesScreen::Find(rt.World());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Content().heading, "Достижения");

    // Opening the other screen replaces this one.
    sdk->ShowLeaderboardUI();
    rt.RunFrames(1);
    EXPECT_EQ(ScreensOnShow(rt.World()), 1);
    screen = gs::LocalServicesScreen::Find(rt.World());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Content().heading, "Таблицы рекордов");

    // A press anywhere lands on the screen, never on the game beneath.
    ui.Refresh();
    const platform::Rect view = ui.Viewport();
    for (const platform::Vec2 at :
         {platform::Vec2{view.x + 5, view.y + 5}, platform::Vec2{view.x + view.width / 2, view.y + view.height / 2}}) {
        platform::SceneObject* hit = ui.HitTest(at);
        ASSERT_NE(hit, nullptr);
        while (hit->Parent() && !hit->GetComponent<gs::LocalServicesScreen>()) hit = hit->Parent();
        EXPECT_EQ(hit->Name(), gs::LocalServicesScreen::kObjectName);
    }
    // Closed by a press on its button...
    std::string error;
    auto close = ui.Find("text=Закрыть", true, error);
    ASSERT_TRUE(close.has_value()) << error;
    ui.Input().Push(platform::InputEvent::PointerDown(close->center));
    ui.Input().Push(platform::InputEvent::PointerUp(close->center));
    ui.ProcessInput();
    rt.RunFrames(1);
    EXPECT_EQ(gs::LocalServicesScreen::Find(rt.World()), nullptr);
    EXPECT_EQ(ScreensOnShow(rt.World()), 0);

    // ... or by the back button, which then does not reach the game.
    sdk->ShowAchievementsUI();
    bool unhandled = false;
    ui.onUnhandledKey.AddListener([&](platform::Key) { unhandled = true; }, 1);
    ui.Refresh();
    ui.Input().Push(platform::InputEvent::KeyDown(platform::Key::Escape));
    ui.ProcessInput();
    rt.RunFrames(1);
    EXPECT_EQ(ScreensOnShow(rt.World()), 0);
    EXPECT_FALSE(unhandled);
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
