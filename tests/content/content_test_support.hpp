#pragma once
// Shared pieces of the content tests: a runtime over a fixture data folder,
// and small file helpers.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_runtime.hpp"

namespace sv::content_testing {

inline std::filesystem::path FixtureData() { return std::filesystem::path(SV_FIXTURES_DIR) / "content" / "data"; }

inline testing_support::TestRuntimeOptions DataAt(const std::filesystem::path& dataDir) {
    testing_support::TestRuntimeOptions options;
    options.dataDir = dataDir;
    return options;
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace sv::content_testing
