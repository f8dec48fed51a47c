// One question from a 20-block bank, as the game asks it: the bank read and
// parsed, the rotation file read, advanced and written back. The folders are
// made in the system's temporary folder (TMPDIR chooses which disk).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/question.hpp"
#include "content/xml_questions_data_loader.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/storage/memory_key_value_store.hpp"

namespace {

namespace fs = std::filesystem;

class BenchFolders {
public:
    BenchFolders() : _root(fs::temp_directory_path() / ("sv-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(_root / "data" / "questions" / "bench");
        fs::create_directories(_root / "user");
        std::ofstream bank(_root / "data" / "questions" / "bench" / "q1.xml");
        bank << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<level count=\"20\">\n";
        for (int i = 0; i < 20; ++i) {
            bank << "  <block id=\"" << i << "\">\n"
                 << "    <question q=\"Какой из этих городов стоит на Неве, если считать вопрос номер " << i
                 << "?\"/>\n"
                 << "    <answers a=\"Санкт-Петербург\" b=\"Москва\" c=\"Казань\" d=\"Самара\" r=\"" << i % 4
                 << "\"/>\n  </block>\n";
        }
        bank << "</level>\n";
        // A rotation file with a few other collections in it, as after some play.
        std::ofstream rotation(_root / "user" / "available_indices.xml");
        rotation << "<?xml version=\"1.0\"?>\n<IndicesData>\n";
        for (const char* name : {"vantor", "history", "literature", "music"}) {
            rotation << "  <" << name;
            for (int q = 1; q <= 15; ++q) rotation << " q" << q << "=\"" << q % 7 << "\"";
            rotation << " />\n";
        }
        rotation << "</IndicesData>\n";
    }
    ~BenchFolders() {
        std::error_code ec;
        fs::remove_all(_root, ec);
    }
    fs::path Data() const { return _root / "data"; }
    fs::path User() const { return _root / "user"; }

private:
    fs::path _root;
};

void BM_GetQuestionWithRotation(benchmark::State& state) {
    BenchFolders folders;
    platform::RuntimeConfig config;
    config.store = std::make_unique<platform::MemoryKeyValueStore>();
    config.userDir = folders.User();
    config.dataDir = folders.Data();
    platform::Runtime runtime(std::move(config));
    sv::XMLQuestionsDataLoader bank("bench");
    // Each call is timed too: a rewrite that waits for the disk now and then
    // shows in the mean, the median of the calls says what a question costs.
    std::vector<double> calls;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto question = bank.GetQuestion(1);
        calls.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (!question) {
            state.SkipWithError("the bank served nothing");
            break;
        }
        benchmark::DoNotOptimize(question);
    }
    if (calls.empty()) return;
    std::sort(calls.begin(), calls.end());
    state.counters["call_median_us"] = calls[calls.size() / 2];
    state.counters["call_p90_us"] = calls[calls.size() * 9 / 10];
}
BENCHMARK(BM_GetQuestionWithRotation)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
