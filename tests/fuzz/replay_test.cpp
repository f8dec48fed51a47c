// Every kept input of the fuzz targets (the seeds and every input that ever
// failed), fed to the same entry function libFuzzer calls. A fault shows as
// a sanitizer report or a broken promise, naming the input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "targets/fuzz_targets.hpp"

namespace sv::fuzz {
// Names the target in test listings.
inline void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}
}  // namespace sv::fuzz

namespace {

namespace fs = std::filesystem;

class KeptInputs : public ::testing::TestWithParam<sv::fuzz::Target> {};

TEST_P(KeptInputs, ReplayWithoutAFault) {
    const fs::path folder = fs::path(SV_FUZZ_CORPUS_DIR) / GetParam().name;
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    ASSERT_FALSE(inputs.empty()) << folder;
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Said before the call: a sanitizer report ends the run at once.
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        EXPECT_EQ(GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0) << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInputs, ::testing::ValuesIn(sv::fuzz::kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
