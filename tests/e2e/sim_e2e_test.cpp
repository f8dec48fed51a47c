// Runs the built simulator, sorvel-vantor-sim, as the balance and soak tool
// it is: whole games on the real game scene, checked through its summary and
// the store it leaves behind.

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path FreshDir() {
    std::random_device rd;
    fs::path p = fs::temp_directory_path() / ("sv-sim-e2e-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(p);
    return p;
}

// A folder removed with the object.
struct Folder {
    fs::path path = FreshDir();
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

struct SimRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    json summary;  // null unless standard output was one JSON document
};

SimRun RunSim(const std::string& args) {
    Folder work;
    const fs::path out = work.path / "out.txt", err = work.path / "err.txt";
    const std::string cmd = std::string(SV_BINARY_DIR) + "/sorvel-vantor-sim " + args + " > " + out.string() +
                            " 2> " + err.string();
    SimRun run;
    const int status = std::system(cmd.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream o, e;
    o << std::ifstream(out).rdbuf();
    e << std::ifstream(err).rdbuf();
    run.out = o.str();
    run.err = e.str();
    run.summary = json::parse(run.out, nullptr, false);
    if (run.summary.is_discarded()) run.summary = nullptr;
    return run;
}

int StoredMoney(const fs::path& userDir) {
    sqlite3* handle = nullptr;
    int value = -1;
    if (sqlite3_open_v2((userDir / "prefs.sqlite3").c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, "SELECT int_value FROM prefs WHERE key = 'Money'", -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return value;
}

// The sum of each rung, from the level record the build ships.
std::vector<long long> MoneyTree() {
    std::ifstream in(fs::path(SV_BINARY_DIR) / "data" / "records" / "level.json");
    return json::parse(in).at("moneyTree").get<std::vector<long long>>();
}

// What every summary must hold together: the endings add up to the games,
// the prize distribution to the games and to the prize total, and the wallet
// moved by exactly the prize total unless it stopped at its largest value.
void ExpectConsistent(const json& s) {
    ASSERT_TRUE(s.is_object());
    const long long games = s["games"];
    EXPECT_EQ(s["wins"].get<long long>() + s["losses"].get<long long>() + s["stops"].get<long long>() +
                  s["timeOuts"].get<long long>(),
              games);
    long long counted = 0, paid = 0;
    for (const json& p : s["prizes"]) {
        counted += p["games"].get<long long>();
        paid += p["prize"].get<long long>() * p["games"].get<long long>();
    }
    EXPECT_EQ(counted, games);
    EXPECT_EQ(paid, s["prizeTotal"].get<long long>());
    const long long before = s["balanceBefore"], after = s["balanceAfter"], total = s["prizeTotal"];
    if (s["walletSaturated"].get<bool>()) {
        EXPECT_EQ(after, INT_MAX);
        EXPECT_GT(before + total, INT_MAX);
    } else {
        EXPECT_EQ(after, before + total);
    }
    EXPECT_GT(s["gamesPerSecond"].get<double>(), 0.0);
}

TEST(SimE2E, APerfectBotWinsEveryGameAndIsPaidTheTopRungEachTime) {
    Folder user;
    SimRun run = RunSim("--games 100 --accuracy 1 --seed 1 --user-dir " + user.path.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json& s = run.summary;
    ExpectConsistent(s);
    const long long top = MoneyTree().back();
    EXPECT_EQ(s["games"], 100);
    EXPECT_EQ(s["wins"], 100);
    EXPECT_EQ(s["prizeTotal"], 100 * top);
    EXPECT_EQ(s["prizes"], json::parse("[{\"prize\":" + std::to_string(top) + ",\"games\":100}]"));
    EXPECT_EQ(s["answers"], s["rightAnswers"]);
    EXPECT_EQ(s["logErrors"], 0) << run.err;
    EXPECT_EQ(StoredMoney(user.path), s["balanceAfter"].get<int>());
}

TEST(SimE2E, ABotThatIsAlwaysWrongIsNeverPaidEvenWithItsLifelines) {
    struct Case {
        const char* what;
        const char* args;
    };
    const Case cases[] = {
        {"default lifelines", "--games 200 --accuracy 0 --seed 7"},
        // The shield takes the first mistake; the second still loses rung 1.
        {"shield, change, fifty on every question",
         "--games 100 --accuracy 0 --seed 7 --lifelines shield,change,fifty --lifeline-rate 1"},
        {"risky game", "--games 100 --accuracy 0 --seed 7 --difficulty risky --fireproof 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimRun run = RunSim(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json& s = run.summary;
        ExpectConsistent(s);
        EXPECT_EQ(s["losses"], s["games"]);
        EXPECT_EQ(s["prizeTotal"], 0);
        ASSERT_EQ(s["prizes"].size(), 1u);
        EXPECT_EQ(s["prizes"][0]["prize"], 0);
        EXPECT_EQ(s["balanceAfter"], s["balanceBefore"]);
        EXPECT_EQ(s["rightAnswers"], 0);
        EXPECT_EQ(s["sponsorOffers"], 0);  // nobody gets past rung 1
    }
}

TEST(SimE2E, EachStopPolicyAndDifficultyPaysWhatTheMoneyTreeSays) {
    const std::vector<long long> tree = MoneyTree();
    auto sum = [&tree](int rung) { return tree.at(static_cast<std::size_t>(rung - 1)); };
    struct Case {
        const char* what;
        std::string args;
        std::set<long long> allowedPrizes;
        const char* everyGame;  // the one ending every game has, or null
    };
    const Case cases[] = {
        {"take the money after rung 6", "--accuracy 1 --stop-after 6", {sum(6)}, "stops"},
        {"untimed perfect games", "--accuracy 1 --timed off", {sum(15)}, "wins"},
        {"always let the time run out", "--timeout-rate 1", {0}, "timeOuts"},
        {"risky with rung 8", "--accuracy 0.85 --difficulty risky --fireproof 8 --lifelines none", {0, sum(8), sum(15)},
         nullptr},
        {"common game, sponsor declined", "--accuracy 0.8 --sponsor decline", {0, sum(5), sum(10), sum(15)}, nullptr},
        {"no ads, no sponsor", "--accuracy 0.8 --ads offline", {0, sum(5), sum(10), sum(15)}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimRun run = RunSim("--games 60 --seed 11 " + c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json& s = run.summary;
        ExpectConsistent(s);
        for (const json& p : s["prizes"]) {
            EXPECT_TRUE(c.allowedPrizes.count(p["prize"].get<long long>())) << p;
        }
        if (c.everyGame) {
            EXPECT_EQ(s[c.everyGame], s["games"]);
        }
    }

    // Without ads the sponsor is never offered; with them and a fair bot it is.
    EXPECT_EQ(RunSim("--games 60 --seed 11 --accuracy 0.8 --ads offline").summary["sponsorOffers"], 0);
    const json offered = RunSim("--games 60 --seed 11 --accuracy 0.8").summary;
    EXPECT_GT(offered["sponsorOffers"].get<int>(), 0);
    EXPECT_EQ(offered["sponsorSaves"], offered["sponsorOffers"]);
}

TEST(SimE2E, TheWalletCarriesOverBetweenRunsInTheSameFolderAndStopsAtItsLargestValue) {
    Folder user;
    const std::string dir = " --user-dir " + user.path.string();
    SimRun first = RunSim("--games 40 --accuracy 0.8 --seed 2" + dir);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ExpectConsistent(first.summary);
    EXPECT_EQ(first.summary["balanceBefore"], 0);
    SimRun second = RunSim("--games 40 --accuracy 0.8 --seed 3" + dir);
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ExpectConsistent(second.summary);
    EXPECT_EQ(second.summary["balanceBefore"], first.summary["balanceAfter"]);
    EXPECT_EQ(StoredMoney(user.path), second.summary["balanceAfter"].get<int>());

    SimRun full = RunSim("--games 3 --accuracy 1 --balance 2147000000" + dir);
    ASSERT_EQ(full.exitCode, 0) << full.err;
    ExpectConsistent(full.summary);
    EXPECT_TRUE(full.summary["walletSaturated"].get<bool>());
    EXPECT_EQ(full.summary["balanceAfter"], INT_MAX);
    EXPECT_EQ(StoredMoney(user.path), INT_MAX);
}

TEST(SimE2E, TheSameSeedPlaysTheSameGames) {
    auto played = [](const std::string& seed) {
        json s = RunSim("--games 50 --accuracy 0.7 --lifeline-rate 0.5 --timeout-rate 0.05 --seed " + seed).summary;
        if (s.is_object()) {
            s.erase("wallSeconds");
            s.erase("gamesPerSecond");
        }
        return s;
    };
    const json a = played("5");
    ASSERT_TRUE(a.is_object());
    EXPECT_EQ(played("5"), a);
    EXPECT_NE(played("6"), a);
}

TEST(SimE2E, BadOptionsAreRefusedWithAClearMessage) {
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--games 0", "--games: '0' is not a number of games"},
        {"--games", "--games needs a number of games"},
        {"--accuracy 1.5", "--accuracy: '1.5' is not a number from 0 to 1"},
        {"--lifeline-rate x", "--lifeline-rate: 'x' is not a number from 0 to 1"},
        {"--lifelines fifty,fifty", "FiftyFiftyLifeline is named twice"},
        {"--lifelines fifty,audience,friend,shield", "at most three lifelines"},
        {"--lifelines joker", "'joker' is not a lifeline"},
        {"--difficulty hard", "--difficulty takes common or risky"},
        {"--fireproof 8", "--fireproof is for risky games"},
        {"--difficulty risky --fireproof 16", "--fireproof: the level has rungs 1 to 15"},
        {"--stop-after 15", "--stop-after: the level is won after rung 15"},
        {"--timed off --timeout-rate 0.5", "an untimed game (--timed off) has no time-outs"},
        {"--collection opera", "there is no collection 'opera'"},
        {"--data-dir /nonexistent/sv-data", "the folder /nonexistent/sv-data does not exist"},
        {"--seed -1", "--seed: '-1' is not a number"},
        {"--frobnicate", "unknown option '--frobnicate'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        SimRun run = RunSim(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    SimRun help = RunSim("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--accuracy"), std::string::npos);
}

TEST(SimE2E, AFolderThatCannotHoldTheStoreIsAFailureNotASummary) {
    Folder base;
    std::ofstream(base.path / "a-file") << "x";
    SimRun run = RunSim("--games 1 --user-dir " + (base.path / "a-file" / "sub").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find("sorvel-vantor-sim:"), std::string::npos) << run.err;
}

// The build's data folder with the bank of one rung of "vantor" replaced by
// a broken file; everything else is linked to the real data.
fs::path DataWithBrokenBank(const fs::path& into, int rung) {
    const fs::path data = fs::path(SV_BINARY_DIR) / "data";
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename() != "questions") {
            fs::create_directory_symlink(entry.path(), into / entry.path().filename());
        }
    }
    for (const auto& entry : fs::directory_iterator(data / "questions")) {
        if (entry.path().filename() != "vantor") {
            fs::create_directories(into / "questions");
            fs::create_directory_symlink(entry.path(), into / "questions" / entry.path().filename());
        }
    }
    fs::create_directories(into / "questions" / "vantor");
    std::string broken = "q";
    broken += std::to_string(rung);
    broken += ".xml";
    for (const auto& entry : fs::directory_iterator(data / "questions" / "vantor")) {
        if (entry.path().filename() != broken) {
            fs::create_symlink(entry.path(), into / "questions" / "vantor" / entry.path().filename());
        }
    }
    std::ofstream(into / "questions" / "vantor" / broken) << "<level count=\"3\"><block";
    return into;
}

TEST(SimE2E, AGameThatCannotGoOnEndsTheRunWithTheReasonInsteadOfASummary) {
    Folder data;
    SimRun run = RunSim("--games 5 --accuracy 1 --data-dir " + DataWithBrokenBank(data.path, 3).string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find("questions/vantor/q3.xml"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("went back to the menu at the end of game 1"), std::string::npos) << run.err;
}

}  // namespace
