// Installs the built game with `cmake --install` into a fresh prefix, moves
// that prefix, and plays from it: what a player or a package gets.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path FreshDir() {
    std::random_device rd;
    fs::path p = fs::temp_directory_path() / ("sv-install-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(p);
    return p;
}

std::string ReadText(const fs::path& file) {
    std::stringstream s;
    s << std::ifstream(file).rdbuf();
    return s.str();
}

// A path or word in single quotes for the shell (none of ours holds a quote).
std::string Quote(const fs::path& p) {
    std::string quoted(1, '\'');
    quoted += p.string();
    quoted += '\'';
    return quoted;
}

struct ShellRun {
    int exitCode = -1;
    std::string out, err;
};

ShellRun Shell(const std::string& command, const fs::path& work, const std::string& input = "") {
    const fs::path in = work / "in.txt", out = work / "out.txt", err = work / "err.txt";
    std::ofstream(in) << input;
    const std::string full = command + " < " + Quote(in) + " > " + Quote(out) + " 2> " + Quote(err);
    const int status = std::system(full.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
}

class InstalledGame : public testing::Test {
protected:
    static void SetUpTestSuite() {
        work_ = FreshDir();
        const fs::path first = work_ / "first-prefix";
        const ShellRun install =
            Shell(Quote(SV_CMAKE_COMMAND) + " --install " + Quote(SV_BUILD_ROOT) + " --prefix " + Quote(first), work_);
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
        // The whole prefix moves: nothing in it may name where it was installed.
        prefix_ = work_ / "moved" / "prefix";
        fs::create_directories(prefix_.parent_path());
        fs::rename(first, prefix_);
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    static std::string Game() { return Quote(prefix_ / "bin" / "sorvel-vantor"); }

    static fs::path work_, prefix_;
};
fs::path InstalledGame::work_, InstalledGame::prefix_;

TEST_F(InstalledGame, StartsFromTheMovedPrefixWithItsDataAndFonts) {
    ASSERT_FALSE(prefix_.empty());
    const fs::path user = work_ / "user";
    const ShellRun run = Shell(Game() + " --headless --automation --user-dir " + Quote(user), work_, "scene\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(R"({"ok":true,"scene":"MenuScene"})"), std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.err.find("cannot open the font"), std::string::npos) << run.err;
    // The fonts are the system package's, not copies.
    for (const char* font : {"PTS55F.ttf", "PTS75F.ttf"}) {
        const fs::path link = prefix_ / "share" / "sorvel-vantor" / "fonts" / font;
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_TRUE(fs::is_regular_file(link)) << link << " leads nowhere";
    }
}

TEST_F(InstalledGame, DataDirStillOverridesTheInstalledData) {
    ASSERT_FALSE(prefix_.empty());
    const fs::path missing = work_ / "no-such-data";
    const ShellRun run = Shell(Game() + " --headless --automation --user-dir " + Quote(work_ / "user2") +
                                   " --data-dir " + Quote(missing),
                               work_, "quit\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
}

TEST_F(InstalledGame, HoldsTheGameAndItsDesktopFilesAndNothingOfTheBuild) {
    ASSERT_FALSE(prefix_.empty());
    const char* expected[] = {
        "bin/sorvel-vantor",
        "share/sorvel-vantor/records/level.json",
        "share/applications/ru.sorvel.vantor.desktop",
        "share/metainfo/ru.sorvel.vantor.metainfo.xml",
        "share/icons/hicolor/scalable/apps/ru.sorvel.vantor.svg",
        "share/icons/hicolor/48x48/apps/ru.sorvel.vantor.png",
        "share/icons/hicolor/256x256/apps/ru.sorvel.vantor.png",
        "share/doc/sorvel-vantor/copyright",
        "share/doc/sorvel-vantor/changelog.gz",
        "share/man/man6/sorvel-vantor.6.gz",
    };
    for (const char* file : expected) EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;

    std::vector<std::string> binaries;
    for (const auto& entry : fs::directory_iterator(prefix_ / "bin")) binaries.push_back(entry.path().filename());
    EXPECT_EQ(binaries, std::vector<std::string>{"sorvel-vantor"});

    // No test, tool, benchmark or build file comes along.
    const std::string foreignNames[] = {"test", "bench", "vantor-", "-sim", "CMake", "CTest", ".synthesised"};
    const std::string foreignExtensions[] = {".o", ".a", ".cmake", ".ninja"};
    for (const auto& entry : fs::recursive_directory_iterator(prefix_)) {
        const std::string name = entry.path().filename().string();
        for (const auto& part : foreignNames)
            EXPECT_EQ(name.find(part), std::string::npos) << entry.path() << " is not part of the game";
        for (const auto& extension : foreignExtensions)
            EXPECT_NE(entry.path().extension(), extension) << entry.path() << " is not part of the game";
    }
}

#ifdef SV_APPSTREAMCLI
TEST_F(InstalledGame, MetainfoPassesAppStreamValidation) {
    ASSERT_FALSE(prefix_.empty());
    const fs::path metainfo = prefix_ / "share" / "metainfo" / "ru.sorvel.vantor.metainfo.xml";
    const ShellRun run = Shell(Quote(SV_APPSTREAMCLI) + " validate --no-net " + Quote(metainfo), work_);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}
#endif

}  // namespace
