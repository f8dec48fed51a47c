#include "support/test_runtime.hpp"

#include <atomic>
#include <random>

#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    _path = std::filesystem::temp_directory_path() /
            ("sv-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

TestRuntime::TestRuntime(TestRuntimeOptions options) {
    platform::RuntimeConfig config;
    config.store = options.store ? std::move(options.store) : std::make_unique<platform::MemoryKeyValueStore>();
    config.userDir = _userDir.Path();
    config.dataDir = options.dataDir.empty() ? std::filesystem::path(SV_TEST_DATA_DIR) : options.dataDir;
    config.virtualClock = true;
    config.screenWidth = options.width;
    config.screenHeight = options.height;
    config.headless = true;
    _runtime = std::make_unique<platform::Runtime>(std::move(config));
}

}  // namespace testing_support
