// Games per second of the simulator, sorvel-vantor-sim: whole games on the
// real game scene with its store, question rotation and local game services,
// the clock jumping from one due moment to the next. Each iteration runs the
// built tool once; the time counted is its own playing time (scene load and
// games, not the process start), and every game counts as one item.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct SimBenchCase {
    const char* bot;
    bool onDisk;  // the store in the system's temporary folder instead of the tool's scratch folder
};

constexpr SimBenchCase kCases[] = {
    {"--accuracy 1", false},     // every game won: fifteen questions each
    {"--accuracy 0.75", false},  // the default bot
    {"--accuracy 0", false},     // every game lost on the first question
    {"--accuracy 1", true},
};

void BM_SimulatorGames(benchmark::State& state) {
    const SimBenchCase& c = kCases[state.range(0)];
    const int games = static_cast<int>(state.range(1));
    const fs::path tool = fs::path(SV_BINARY_DIR) / "sorvel-vantor-sim";
    if (!fs::exists(tool)) {
        state.SkipWithError("build the sorvel-vantor-sim target first");
        return;
    }
    state.SetLabel(std::string(c.bot) + (c.onDisk ? ", store on disk" : ", scratch store"));
    std::int64_t played = 0;
    for (auto _ : state) {
        fs::path userDir;
        std::string command = tool.string() + " --games " + std::to_string(games) + " --seed 1 " + c.bot;
        if (c.onDisk) {
            userDir = fs::temp_directory_path() / ("sv-bench-sim-" + std::to_string(std::random_device{}()));
            command += " --user-dir " + userDir.string();
        }
        command += " 2>/dev/null";
        std::string out;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
            ::pclose(pipe);
        }
        if (!userDir.empty()) fs::remove_all(userDir);
        const nlohmann::json summary = nlohmann::json::parse(out, nullptr, false);
        if (summary.is_discarded() || !summary.contains("wallSeconds")) {
            state.SkipWithError("the simulator printed no summary");
            return;
        }
        state.SetIterationTime(summary["wallSeconds"].get<double>());
        played += summary["games"].get<std::int64_t>();
    }
    state.SetItemsProcessed(played);
}
BENCHMARK(BM_SimulatorGames)
    ->ArgsProduct({{0, 1, 2, 3}, {1000}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
