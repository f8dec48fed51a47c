// The local game services keep the player's progress on disk: across runs,
// through a killed process, and past a damaged file.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "platform/gameservices/game_services.hpp"
#include "platform/gameservices/local_game_services_sdk.hpp"
#include "platform/log/log.hpp"
#include "services/achievement_manager.hpp"
#include "services/game_services_manager.hpp"
#include "support/test_runtime.hpp"

namespace {

namespace gs = platform::gameservices;
using testing_support::TempDir;

const std::filesystem::path kData = SV_TEST_DATA_DIR;

// Reads the database file itself, as another program would.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file;
        }
    }
    ~RawDatabase() { sqlite3_close(_db); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // The first column of the first row, or nothing.
    std::optional<std::int64_t> Int(const std::string& sql, const std::string& arg) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(_db) << " in " << sql;
            return std::nullopt;
        }
        sqlite3_bind_text(stmt, 1, arg.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::int64_t> value;
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return value;
    }
    std::optional<std::int64_t> Steps(const std::string& id) {
        return Int("SELECT steps FROM achievements WHERE id = ?1", id);
    }
    std::optional<std::int64_t> Revealed(const std::string& id) {
        return Int("SELECT revealed FROM achievements WHERE id = ?1", id);
    }
    std::optional<std::int64_t> Unlocked(const std::string& id) {
        return Int("SELECT unlocked FROM achievements WHERE id = ?1", id);
    }
    std::optional<std::int64_t> Score(const std::string& board) {
        return Int("SELECT score FROM scores WHERE leaderboard = ?1", board);
    }

private:
    sqlite3* _db = nullptr;
};

// Runs statements on the database file from another connection.
void ExecOn(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 2000);
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) ADD_FAILURE() << err << " in " << sql;
    sqlite3_free(err);
    sqlite3_close(db);
}

// Puts a local SDK over a folder in place for the test, as the program does at
// start, and puts the earlier SDK back afterwards.
class LocalSdkRun {
public:
    explicit LocalSdkRun(const std::filesystem::path& userDir) : _previous(gs::Install(nullptr)) {
        gs::InstallLocal(userDir, kData);
    }
    ~LocalSdkRun() { gs::Install(std::move(_previous)); }
    LocalSdkRun(const LocalSdkRun&) = delete;
    LocalSdkRun& operator=(const LocalSdkRun&) = delete;

private:
    std::unique_ptr<gs::GameServicesSdk> _previous;
};

// One game scene's game services and achievement rules on a bus.
struct GameScene {
    sv::EventBus& bus;
    platform::World& world;
    sv::GameServicesManager* services = nullptr;

    GameScene(sv::EventBus& b, platform::World& w) : bus(b), world(w) {
        sv::ServiceLocator::Initialize();
        sv::ServiceLocator::Current().Register<sv::EventBus>(&bus);
        services = &world.CreateObject("GameServicesManager").AddComponent<sv::GameServicesManager>();
        sv::ServiceLocator::Current().Register<sv::GameServicesManager>(services);
        auto& rules = world.CreateObject("AchievementManager").AddComponent<sv::AchievementManager>();
        services->Init();
        rules.Init();
    }
    ~GameScene() { world.ClearScene(); }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // What the game raises when a game is over and paid.
    void FinishGame(int prize) {
        bus.Invoke(sv::GameStopSignal());
        bus.Invoke(sv::GamePrizeCalculatedSignal(prize));
    }
};

TEST(GameservicesLocalPersistence, ACareerOverTwoRunsIsInTheDatabaseAndTheNextTierShowsAtTheNextStart) {
    sv::EventBus bus;
    testing_support::TestRuntime rt;
    const std::filesystem::path db = rt.UserDir() / gs::LocalGameServicesSdk::kDatabaseFile;
    {
        LocalSdkRun firstRun(rt.UserDir());
        GameScene scene(bus, rt.World());
        ASSERT_TRUE(scene.services->IsUserAuthenticated());
        bus.Invoke(sv::AnyIncorrectAnswerSignal(1));
        for (int game = 0; game < 9; ++game) scene.FinishGame(0);
        scene.FinishGame(500);
        bus.Invoke(sv::AnswerCorrectSignal());

        RawDatabase raw(db);
        EXPECT_EQ(raw.Steps("achievement_rookie_player"), 10);
        EXPECT_EQ(raw.Unlocked("achievement_rookie_player"), 1) << "ten games complete the first tier";
        EXPECT_EQ(raw.Steps("achievement_intermediate_player"), 10);
        EXPECT_EQ(raw.Revealed("achievement_intermediate_player"), 0) << "not before the next sign-in";
        EXPECT_EQ(raw.Steps("achievement_one_small_step_for_man"), 1);
        EXPECT_EQ(raw.Steps("achievement_diligent_student"), 1);
        EXPECT_EQ(raw.Score("leaderboard_monsieur_vantors"), 500);
    }
    {
        LocalSdkRun secondRun(rt.UserDir());
        GameScene scene(bus, rt.World());
        RawDatabase raw(db);
        EXPECT_EQ(raw.Revealed("achievement_intermediate_player"), 1);
        EXPECT_EQ(raw.Steps("achievement_intermediate_player"), 10) << "revealing keeps the count";
        EXPECT_EQ(raw.Revealed("achievement_advanced_player"), 0) << "one tier at a time";

        scene.FinishGame(1000);
        EXPECT_EQ(raw.Score("leaderboard_monsieur_vantors"), 1500) << "the sum of every prize taken home";
        EXPECT_EQ(raw.Steps("achievement_rookie_player"), 10) << "never beyond the step total";
        EXPECT_EQ(raw.Steps("achievement_intermediate_player"), 11);
    }
}

TEST(GameservicesLocalPersistence, WhatOneSignalEarnsIsStoredTogetherBeforeTheNextSignal) {
    sv::EventBus bus;
    testing_support::TestRuntime rt;
    const std::filesystem::path db = rt.UserDir() / gs::LocalGameServicesSdk::kDatabaseFile;
    const std::vector<std::string> answers = {
        "achievement_diligent_student",
        "achievement_surpassing_the_master",
        "achievement_surpassing_artificial_intelligence",
        "achievement_neural_network_mentor",
        "achievement_embodiment_of_knowledge",
        "achievement_infinite_eternity",
    };
    LocalSdkRun run(rt.UserDir());
    GameScene scene(bus, rt.World());
    ASSERT_TRUE(scene.services->IsUserAuthenticated());
    RawDatabase raw(db);

    bus.Invoke(sv::AnswerCorrectSignal());
    for (const std::string& id : answers) EXPECT_EQ(raw.Steps(id), 1) << id << " is on disk as the handler returns";

    // One of the six cannot be written: none of this answer's counts land,
    // the failure is logged, and the next answer writes both answers' counts.
    const char* refuse =
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON achievements WHEN NEW.id = 'achievement_infinite_eternity'"
        " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"
        "CREATE TRIGGER refuse_update BEFORE UPDATE ON achievements WHEN NEW.id = 'achievement_infinite_eternity'"
        " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;";
    ExecOn(db, refuse);
    platform::log::ScopedLogCapture log;
    bus.Invoke(sv::AnswerCorrectSignal());
    EXPECT_EQ(log.Count(platform::log::Level::Error), 1);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "refused by the test"));
    for (const std::string& id : answers) EXPECT_EQ(raw.Steps(id), 1) << id << ": written together or not at all";

    ExecOn(db, "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;");
    bus.Invoke(sv::AnswerCorrectSignal());
    for (const std::string& id : answers) EXPECT_EQ(raw.Steps(id), 3) << id;
    EXPECT_EQ(log.Count(platform::log::Level::Error), 1);
}

TEST(GameservicesLocalPersistence, WhatWasReportedIsOnDiskWhileTheGameStillRuns) {
    // Copying the files of a running game is what a killed process leaves.
    TempDir user, copy;
    auto sdk = std::make_unique<gs::LocalGameServicesSdk>(user.Path(), kData);
    sdk->Activate();
    sdk->Authenticate(nullptr);
    ASSERT_TRUE(sdk->IsAuthenticated());
    const std::string id = sdk->LocalPlayer().id;
    sdk->IncrementAchievement("achievement_taster", 5, nullptr);
    sdk->ReportProgress("achievement_bookworm", 100.0, nullptr);
    sdk->ReportScore(4200, "leaderboard_monsieur_vantors", nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(user.Path())) {
        std::filesystem::copy_file(entry.path(), copy.Path() / entry.path().filename());
    }

    gs::LocalGameServicesSdk after(copy.Path(), kData);
    after.Activate();
    after.Authenticate(nullptr);
    ASSERT_TRUE(after.IsAuthenticated());
    EXPECT_EQ(after.LocalPlayer().id, id);
    std::vector<gs::AchievementState> all;
    after.LoadAchievements([&](std::vector<gs::AchievementState> a) { all = std::move(a); });
    int taster = -1;
    bool bookworm = false;
    for (const auto& a : all) {
        if (a.id == "achievement_taster") taster = a.currentSteps;
        if (a.id == "achievement_bookworm") bookworm = a.completed;
    }
    EXPECT_EQ(taster, 5);
    EXPECT_TRUE(bookworm);
    std::optional<std::int64_t> score;
    after.LoadScores("leaderboard_monsieur_vantors", gs::LeaderboardStart::PlayerCentered, 1,
                     gs::LeaderboardCollection::Public, gs::LeaderboardTimeSpan::AllTime, [&](gs::LeaderboardScores s) {
                         if (s.playerScore) score = s.playerScore->value;
                     });
    EXPECT_EQ(score, 4200);
}

TEST(GameservicesLocalPersistence, ADamagedDatabaseIsMovedAsideWithItsSideFilesAndPlayStartsAfresh) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const std::vector<Case> cases = {
        {"not a database at all",
         [](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << std::string(8192, '\x5a'); }},
        {"a database whose tables have another shape",
         [](const std::filesystem::path& file) {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE achievements(name TEXT); INSERT INTO achievements VALUES('x');", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a database header with its pages cut off",
         [](const std::filesystem::path& file) {
             { gs::LocalGameServicesSdk sdk(file.parent_path(), kData); }
             std::filesystem::remove(std::filesystem::path(file).concat("-wal"));
             std::filesystem::remove(std::filesystem::path(file).concat("-shm"));
             std::filesystem::resize_file(file, 100);  // the header says more pages than there are
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir user;
        const std::filesystem::path file = user.Path() / gs::LocalGameServicesSdk::kDatabaseFile;
        c.damage(file);
        platform::log::ScopedLogCapture log;
        gs::LocalGameServicesSdk sdk(user.Path(), kData);
        sdk.Activate();
        sdk.Authenticate(nullptr);
        ASSERT_TRUE(sdk.IsAuthenticated()) << sdk.Problem().value_or("");
        EXPECT_TRUE(log.Contains(platform::log::Level::Error, "damaged"));
        sdk.ReportScore(10, "leaderboard_monsieur_vantors", nullptr);

        std::vector<std::string> aside;
        for (const auto& entry : std::filesystem::directory_iterator(user.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged-") != std::string::npos) aside.push_back(name);
        }
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.front().rfind("gameservices.sqlite3.damaged-", 0), 0u) << aside.front();
        EXPECT_EQ(aside.size(), 1u);
        RawDatabase raw(file);
        EXPECT_EQ(raw.Score("leaderboard_monsieur_vantors"), 10);
    }
}

}  // namespace
