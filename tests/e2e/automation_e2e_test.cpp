// Drives the built program through its automation protocol, as a player's
// tools would.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;  // the JSON lines of standard output
    std::string stdoutText;
    std::string stderrText;
};

fs::path FreshDir() {
    std::random_device rd;
    fs::path p = fs::temp_directory_path() / ("sv-e2e-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(p);
    return p;
}

GameRun RunGame(const std::string& args, const std::string& input) {
    const fs::path work = FreshDir();
    const fs::path in = work / "in.txt", out = work / "out.txt", err = work / "err.txt";
    std::ofstream(in) << input;
    const std::string cmd = std::string(SV_BINARY_DIR) + "/sorvel-vantor " + args + " < " + in.string() + " > " +
                            out.string() + " 2> " + err.string();
    GameRun run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream outFile(out);
    for (std::string line; std::getline(outFile, line);) {
        run.stdoutText += line + "\n";
        if (!line.empty() && line.front() == '{') run.answers.push_back(nlohmann::json::parse(line));
    }
    std::stringstream e;
    e << std::ifstream(err).rdbuf();
    run.stderrText = e.str();
    fs::remove_all(work);
    return run;
}

int StoredInt(const fs::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    int value = -1;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, "SELECT int_value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return value;
}

TEST(AutomationE2E, AnswersSceneAndStoredOrientationThenQuits) {
    const fs::path user = FreshDir();
    GameRun run = RunGame("--headless --automation --user-dir " + user.string(),
                      "scene\nprefs settingsScreenOrientation\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 3u) << run.stderrText;
    EXPECT_EQ(run.answers[0], nlohmann::json::parse(R"({"ok":true,"scene":"MenuScene"})"));
    EXPECT_EQ(run.answers[1]["key"], "settingsScreenOrientation");
    EXPECT_EQ(run.answers[1]["int"], 0);  // the headless screen is 1080x1920: portrait
    EXPECT_TRUE(run.answers[1]["text"].is_null());
    EXPECT_EQ(run.answers[2]["ok"], true);
    EXPECT_EQ(StoredInt(user / "prefs.sqlite3", "settingsScreenOrientation"), 0);

    // A wide screen on the first run stores landscape; later runs keep it.
    const fs::path wide = FreshDir();
    GameRun first = RunGame("--headless --automation --window 1920x1080 --user-dir " + wide.string(),
                        "prefs settingsScreenOrientation\nquit\n");
    ASSERT_EQ(first.answers.size(), 2u) << first.stderrText;
    EXPECT_EQ(first.answers[0]["int"], 1);
    GameRun later = RunGame("--headless --automation --window 1080x1920 --user-dir " + wide.string(),
                        "prefs settingsScreenOrientation\nquit\n");
    ASSERT_EQ(later.answers.size(), 2u) << later.stderrText;
    EXPECT_EQ(later.answers[0]["int"], 1);
    fs::remove_all(user);
    fs::remove_all(wide);
}

TEST(AutomationE2E, SetWritesASettingThroughTheStoreAndRefusesWhatItCannotWrite) {
    const fs::path user = FreshDir();
    GameRun run = RunGame("--headless --automation --user-dir " + user.string(),
                          "set Money int 5000\nprefs Money\nset profileName text Игрок  Один\nprefs profileName\n"
                          "set Money int 12.5\nset Money int 99999999999\nset Money number 3\nset Money\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 9u) << run.stderrText;
    EXPECT_EQ(run.answers[0], nlohmann::json::parse(R"({"ok":true,"key":"Money","int":5000})"));
    EXPECT_EQ(run.answers[1]["int"], 5000);
    EXPECT_EQ(run.answers[2]["text"], "Игрок  Один") << "a text keeps its inner spaces";
    EXPECT_EQ(run.answers[3]["text"], "Игрок  Один");
    for (std::size_t i = 4; i < 8; ++i) EXPECT_EQ(run.answers[i]["ok"], false) << run.answers[i];
    EXPECT_EQ(StoredInt(user / "prefs.sqlite3", "Money"), 5000) << "a refused set writes nothing";
    fs::remove_all(user);
}

TEST(AutomationE2E, WaitMovesTheVirtualClockInFrames) {
    const fs::path user = FreshDir();
    GameRun run = RunGame("--headless --automation --user-dir " + user.string(), "wait 0\nwait 2\nquit\n");
    ASSERT_EQ(run.answers.size(), 3u) << run.stderrText;
    const double t0 = run.answers[0]["time"].get<double>();
    const double t1 = run.answers[1]["time"].get<double>();
    EXPECT_NEAR(t1 - t0, 2.0, 1.0 / 60 + 1e-9);
    fs::remove_all(user);
}

TEST(AutomationE2E, LoadAnswersOnceTheSceneHasShownItsFirstFrame) {
    const fs::path user = FreshDir();
    {
        // A collection is chosen, so the game scene starts a game and stays.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((user / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
        sqlite3_exec(db,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);"
                     "INSERT INTO prefs VALUES('selectedGameCollection_', NULL, 'vantor');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    GameRun run = RunGame("--headless --automation --user-dir " + user.string(),
                          "load GameScene\nscene\nload Nowhere\nload\nload MenuScene\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 6u) << run.stderrText;
    EXPECT_EQ(run.answers[0], nlohmann::json::parse(R"({"ok":true,"scene":"GameScene"})"));
    EXPECT_EQ(run.answers[1]["scene"], "GameScene");
    EXPECT_EQ(run.answers[2], nlohmann::json::parse(R"({"ok":false,"error":"there is no scene 'Nowhere'"})"));
    EXPECT_EQ(run.answers[3]["ok"], false);
    EXPECT_EQ(run.answers[4]["scene"], "MenuScene");
    // Each scene says what sound it holds.
    EXPECT_NE(run.stderrText.find("Sound for GameScene"), std::string::npos);
    fs::remove_all(user);
}

TEST(AutomationE2E, BadCommandsAndOptionsAreAnswersNotCrashes) {
    const fs::path user = FreshDir();
    GameRun run = RunGame("--headless --automation --user-dir " + user.string(),
                      "frobnicate\nprefs\nwait soon\n\nscene\n");  // ends without quit: end of input exits
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 5u) << run.stderrText;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(run.answers[i]["ok"], false) << run.answers[i];
        EXPECT_TRUE(run.answers[i]["error"].is_string());
    }
    EXPECT_EQ(run.answers[0]["error"], "unknown command 'frobnicate'");
    EXPECT_EQ(run.answers[4]["scene"], "MenuScene");

    GameRun bad = RunGame("--headless --no-such-option", "");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.stderrText.find("unknown option '--no-such-option'"), std::string::npos);
    fs::remove_all(user);
}

TEST(AutomationE2E, NumbersThatAreNotFiniteAreRefused) {
    const fs::path user = FreshDir();
    const std::vector<std::string> commands = {"wait nan", "wait inf", "wait -nan",
                                               "drag name=MenuButton nan nan", "drag name=MenuButton 10 inf"};
    std::string input;
    for (const std::string& c : commands) input += c + "\n";
    GameRun run = RunGame("--headless --automation --user-dir " + user.string(), input + "wait 1\nquit\n");
    ASSERT_EQ(run.answers.size(), commands.size() + 2) << run.stderrText;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(run.answers[i]["ok"], false) << commands[i];
        EXPECT_NE(run.answers[i].value("error", "").find("finite"), std::string::npos) << commands[i];
    }
    EXPECT_EQ(run.answers[commands.size()]["ok"], true);  // the clock still runs
    fs::remove_all(user);
}

TEST(AutomationE2E, TemporaryFilesOfAKilledGameAreRemovedAtStart) {
    const fs::path user = FreshDir();
    // Written through a temporary "<file>.tmp-<process id>" renamed over the
    // file; a killed game leaves its temporary behind. 999999999 is above any
    // process id the system hands out, 1 is always running.
    const std::vector<std::pair<std::string, bool>> files = {
        {"available_indices.xml.tmp-999999999", false},
        {"available_indices.xml.tmp-1", true},  // a game that may still be writing
        {"available_indices.xml.tmp-notapid", true},
        {"notes.txt", true},
    };
    for (const auto& [name, kept] : files) std::ofstream(user / name) << "<IndicesData/>";
    GameRun run = RunGame("--headless --automation --user-dir " + user.string(), "quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    for (const auto& [name, kept] : files) EXPECT_EQ(fs::exists(user / name), kept) << name;
    fs::remove_all(user);
}

TEST(AutomationE2E, AnUnwritableUserFolderExitsWithOneClearMessage) {
    const fs::path base = FreshDir();
    const fs::path file = base / "not-a-folder";
    std::ofstream(file) << "x";
    GameRun run = RunGame("--headless --automation --user-dir " + (file / "sub").string(), "quit\n");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.answers.empty());
    EXPECT_NE(run.stderrText.find("user folder"), std::string::npos) << run.stderrText;
    fs::remove_all(base);
}

TEST(AutomationE2E, ADamagedStoreIsMovedAsideAndTheGameStarts) {
    const fs::path user = FreshDir();
    std::ofstream(user / "prefs.sqlite3") << "garbage garbage garbage garbage garbage garbage garbage garbage";
    GameRun run = RunGame("--headless --automation --user-dir " + user.string(), "scene\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(run.answers.size(), 2u);
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(user)) {
        aside += entry.path().filename().string().rfind("prefs.sqlite3.damaged-", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(aside, 1);
    EXPECT_NE(run.stderrText.find("moved it to"), std::string::npos) << run.stderrText;
    fs::remove_all(user);
}

TEST(AutomationE2E, VersionAndHelp) {
    GameRun version = RunGame("--version", "");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.stdoutText, "sorvel-vantor 0.1.0\n");
    GameRun help = RunGame("--help", "");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.stdoutText.find("--user-dir DIR"), std::string::npos);
}

}  // namespace
