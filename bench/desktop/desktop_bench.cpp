// The desktop figures of a release build, each set against a bare SDL2
// window that draws one line of PT Sans and quits (sorvel-bare-window):
//   - installed size: the binary and its data folder;
//   - start -> first frame -> quit in a window;
//   - peak memory in a window: on the menu, and with the game scene open,
//     each once its sounds are decoded;
//   - CPU on screens where nothing moves (the menu), where one thing loops
//     (the collection selection's wheel) and where several do (the gallery);
//   - start -> first frame headless.
// The window figures need a display: scripts/bench-desktop gives them one
// (Xvfb with Mesa's software GL); without one they are skipped with a
// message. Each timed figure is the median of several runs.
//
//   sorvel_desktop_bench [--game BINARY] [--runs N] [--idle-seconds S]

#include <fcntl.h>
#include <sqlite3.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A child process with its standard input and output on pipes.
class Child {
public:
    explicit Child(const std::vector<std::string>& argv) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        start = Clock::now();
        if (posix_spawn(&_pid, argv[0].c_str(), &actions, nullptr, args.data(), environ) != 0) _pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        _in = in[1];
        _out = out[0];
    }
    ~Child() {
        if (_in >= 0) close(_in);
        if (_out >= 0) close(_out);
        if (_pid > 0 && !_reaped) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return _pid > 0; }
    void Send(const std::string& line) {
        const std::string text = line + "\n";
        (void)!write(_in, text.data(), text.size());
    }
    // The next line of its standard output (empty at its end).
    std::string ReadLine() {
        std::string line;
        char c = 0;
        while (read(_out, &c, 1) == 1) {
            if (c == '\n') return line;
            line += c;
        }
        return line;
    }
    // CPU seconds it has used so far (user + system).
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(_pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        if (close == std::string::npos) return 0.0;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        long ticks = 0;
        for (int i = 3; fields >> field; ++i) {
            if (i == 14 || i == 15) ticks += std::stol(field);
            if (i == 15) break;
        }
        return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    struct Exit {
        bool ok = false;
        double wallSeconds = 0.0;
        double peakMiB = 0.0;
    };
    Exit Wait() {
        Exit e;
        int status = 0;
        rusage usage{};
        if (wait4(_pid, &status, 0, &usage) != _pid) return e;
        _reaped = true;
        e.wallSeconds = Seconds(Clock::now() - start);
        e.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        e.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        return e;
    }

    Clock::time_point start;

private:
    pid_t _pid = 0;
    int _in = -1;
    int _out = -1;
    bool _reaped = false;
};

struct Options {
    std::string game = std::string(SV_BINARY_DIR) + "/sorvel-vantor";
    std::string bare = std::string(SV_BINARY_DIR) + "/sorvel-bare-window";
    int runs = 5;
    double idleSeconds = 5.0;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

std::string UserDir() {
    const fs::path dir = fs::temp_directory_path() / ("sv-desktop-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir.string();
}

// A player folder as on the first start: nothing in it yet, not even the
// kept rasters of the start screen's pictures.
std::string FreshUserDir() {
    const fs::path dir = fs::temp_directory_path() / ("sv-desktop-bench-first-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// A player folder whose settings choose a collection, so the game scene can
// start a game (the store's own table, written before the game opens it).
std::string UserDirWithCollection() {
    const fs::path dir = fs::temp_directory_path() / ("sv-desktop-bench-game-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    sqlite3* db = nullptr;
    if (sqlite3_open((dir / "prefs.sqlite3").c_str(), &db) == SQLITE_OK) {
        sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);"
                     "INSERT OR REPLACE INTO prefs VALUES('selectedGameCollection_', NULL, 'vantor');",
                     nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return dir.string();
}

fs::path DataDirOf(const std::string& game) { return fs::path(game).parent_path() / "data"; }

std::uintmax_t Bytes(const fs::path& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return fs::file_size(path, ec);
    std::uintmax_t total = 0;
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec)) total += it->file_size(ec);
    }
    return total;
}

void ReportSize(const Options& o) {
    const fs::path data = DataDirOf(o.game);
    const std::uintmax_t binary = Bytes(o.game);
    const std::uintmax_t all = Bytes(data);
    const std::uintmax_t audio = Bytes(data / "audio");
    std::printf("installed size          %6.1f MB  (binary %.1f MB, data %.1f MB, of it audio %.1f MB)"
                "  goal <= 15 MB\n",
                static_cast<double>(binary + all) / 1e6, static_cast<double>(binary) / 1e6,
                static_cast<double>(all) / 1e6, static_cast<double>(audio) / 1e6);
}

// Start, first frame, quit: the automation reads its first command once the
// first scene has shown its first frame, so "quit" sent at once ends the run
// right after it.
// `decodedMiB`, when given, gets the decoded sound the game held when it
// answered a "sound" command among the commands.
std::optional<Child::Exit> GameRun(const Options& o, const std::vector<std::string>& extra,
                                   const std::vector<std::string>& commands, const std::string& userDir,
                                   double* decodedMiB = nullptr) {
    std::vector<std::string> argv = {o.game, "--automation", "--user-dir", userDir};
    argv.insert(argv.end(), extra.begin(), extra.end());
    Child child(argv);
    if (!child.Started()) return std::nullopt;
    for (const auto& c : commands) child.Send(c);
    auto e = child.Wait();
    if (!e.ok) return std::nullopt;
    if (decodedMiB) {
        const std::string key = "\"decodedBytes\":";
        for (std::string line = child.ReadLine(); !line.empty(); line = child.ReadLine()) {
            if (const auto at = line.find(key); at != std::string::npos) {
                *decodedMiB = std::atof(line.c_str() + at + key.size()) / (1024.0 * 1024.0);
            }
        }
    }
    return e;
}

std::optional<Child::Exit> BareRun(const Options& o) {
    Child child({o.bare, (DataDirOf(o.game) / "fonts" / "PTS55F.ttf").string()});
    if (!child.Started()) return std::nullopt;
    auto e = child.Wait();
    if (!e.ok) return std::nullopt;
    return e;
}

// CPU share of one core while the game sits on a screen for a while; the
// commands lead there first (each must answer ok).
std::optional<double> IdleCpu(const Options& o, const std::vector<std::string>& extra,
                              const std::vector<std::string>& leadThere = {}) {
    std::vector<std::string> argv = {o.game, "--automation", "--user-dir", UserDir()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    Child child(argv);
    if (!child.Started()) return std::nullopt;
    std::vector<std::string> commands = leadThere;
    commands.push_back("wait 1");  // let start-up work (or the way there) finish
    for (const auto& c : commands) {
        child.Send(c);
        if (child.ReadLine().find("\"ok\":true") == std::string::npos) return std::nullopt;
    }
    const double cpu0 = child.CpuSeconds();
    const auto t0 = Clock::now();
    char command[64];
    std::snprintf(command, sizeof command, "wait %.3f", o.idleSeconds);
    child.Send(command);
    if (child.ReadLine().find("\"ok\":true") == std::string::npos) return std::nullopt;
    const double cpu = child.CpuSeconds() - cpu0;
    const double wall = Seconds(Clock::now() - t0);
    child.Send("quit");
    child.Wait();
    return 100.0 * cpu / wall;
}

std::optional<double> HeadlessStart(const Options& o) {
    Child child({o.game, "--headless", "--automation", "--user-dir", UserDir()});
    if (!child.Started()) return std::nullopt;
    child.Send("scene");
    const std::string answer = child.ReadLine();
    const double seconds = Seconds(Clock::now() - child.start);
    child.Send("quit");
    if (!child.Wait().ok || answer.find("\"ok\":true") == std::string::npos) return std::nullopt;
    return seconds;
}

template <typename F>
std::optional<std::vector<double>> Repeat(int runs, F&& f) {
    std::vector<double> values;
    for (int i = 0; i < runs; ++i) {
        auto v = f();
        if (!v) return std::nullopt;
        values.push_back(*v);
    }
    return values;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--game") o.game = argv[i + 1];
        else if (key == "--runs") o.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (key == "--idle-seconds") o.idleSeconds = std::max(0.5, std::atof(argv[i + 1]));
        else {
            std::fprintf(stderr, "usage: sorvel_desktop_bench [--game BINARY] [--runs N] [--idle-seconds S]\n");
            return 2;
        }
    }
    // Sound goes nowhere, as on a machine without an audio device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::printf("game: %s (median of %d runs)\n", o.game.c_str(), o.runs);
    ReportSize(o);

    if (auto headless = Repeat(o.runs, [&] { return HeadlessStart(o); })) {
        std::printf("start -> first frame, headless %5.0f ms  goal <= 100 ms\n", 1000.0 * Median(*headless));
    } else {
        std::printf("start -> first frame, headless: the game did not answer\n");
        return 1;
    }

    if (!HasDisplay()) {
        std::printf("no display: the window figures are skipped (scripts/bench-desktop runs them under Xvfb)\n");
        return 0;
    }
    std::vector<double> bareTime, bareMem, gameTime, gameMem, menuMem, sceneMem, firstTime;
    double menuSound = 0.0, sceneSound = 0.0;  // decoded sound held, MiB (the same each run)
    // A start after the first: the start screen's pictures are kept already.
    GameRun(o, {}, {"quit"}, UserDir());
    for (int i = 0; i < o.runs; ++i) {
        const auto bare = BareRun(o);
        const auto game = GameRun(o, {}, {"quit"}, UserDir());
        const auto first = GameRun(o, {}, {"quit"}, FreshUserDir());
        const auto menu = GameRun(o, {}, {"wait 3", "sound", "quit"}, UserDir(), &menuSound);
        // Long enough for the worker to decode every clip the game scene holds.
        const auto scene =
            GameRun(o, {}, {"load GameScene", "wait 3", "sound", "quit"}, UserDirWithCollection(), &sceneSound);
        if (!bare || !game || !first || !menu || !scene) {
            std::printf("window runs failed (%s)\n", !bare ? "the bare window" : "the game");
            return 1;
        }
        bareTime.push_back(bare->wallSeconds);
        bareMem.push_back(bare->peakMiB);
        gameTime.push_back(game->wallSeconds);
        gameMem.push_back(game->peakMiB);
        firstTime.push_back(first->wallSeconds);
        menuMem.push_back(menu->peakMiB);
        sceneMem.push_back(scene->peakMiB);
    }
    const double bt = Median(bareTime), gt = Median(gameTime);
    const double bm = Median(bareMem), gm = Median(gameMem), mm = Median(menuMem), sm = Median(sceneMem);
    std::printf("bare window: start -> first frame -> quit %.3f s, peak %.0f MiB\n", bt, bm);
    std::printf("start -> first frame -> quit, window  %.3f s = %.2f x the bare window  goal <= 1.5 x\n", gt, gt / bt);
    const double ft = Median(firstTime);
    std::printf("  the same, first start (pictures rasterised and kept)  %.3f s = %.2f x\n", ft, ft / bt);
    std::printf("peak memory, start and quit           %.0f MiB = bare window + %.0f MiB\n", gm, gm - bm);
    std::printf("peak memory, menu after 3 s           %.0f MiB = bare window + %.0f MiB\n", mm, mm - bm);
    std::printf("peak memory, game scene open          %.0f MiB = bare window + %.0f MiB  goal <= + 40 MiB\n", sm,
                sm - bm);
    std::printf("decoded sound held: menu %.1f MiB, game scene %.1f MiB\n", menuSound, sceneSound);

    // The tutorials seen already, as on every visit after the first.
    const std::vector<std::string> seen = {"set tutorialShowed_selectGameCollection int 1",
                                           "set tutorialShowed_selectLifelines int 1", "wait 0.5"};
    auto leadTo = [&seen](std::vector<std::string> steps) {
        steps.insert(steps.begin(), seen.begin(), seen.end());
        return steps;
    };
    // The start screen: its logo breathes, slowly, and rests between breaths.
    const auto menuCpu = IdleCpu(o, {});
    // The lifeline selection before a choice: nothing moves.
    const auto stillCpu =
        IdleCpu(o, {}, leadTo({"click name=Logo", "wait 1", "click name=GameCover vantor", "wait 1.5"}));
    // The collection selection: the centred cover's motion and the wheel's curl, without end.
    const auto selectionCpu = IdleCpu(o, {}, leadTo({"click name=Logo", "wait 1"}));
    const auto galleryCpu = IdleCpu(o, {"--gallery"});
    if (!menuCpu || !stillCpu || !selectionCpu || !galleryCpu) {
        std::printf("idle CPU: the game did not answer\n");
        return 1;
    }
    std::printf("CPU, lifeline selection, nothing moves %.1f %% of a core  goal <= 5 %%\n", *stillCpu);
    std::printf("CPU, start screen, the logo breathing  %.1f %% of a core  goal <= 15 %%\n", *menuCpu);
    std::printf("CPU, collection selection, a cover     %.1f %% of a core  goal <= 15 %%\n", *selectionCpu);
    std::printf("CPU, gallery with looping animations   %.1f %% of a core\n", *galleryCpu);
    return 0;
}
