#pragma once
// A whole engine for a test: virtual clock, in-memory store (or a given one),
// the shipped data folder and a fresh temporary user folder.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime/runtime.hpp"
#include "platform/storage/memory_key_value_store.hpp"

namespace testing_support {

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

struct TestRuntimeOptions {
    int width = 1080;
    int height = 1920;
    std::unique_ptr<platform::KeyValueStore> store;  // default: in memory
    std::filesystem::path dataDir;                   // default: the build's data folder
};

class TestRuntime {
public:
    explicit TestRuntime(TestRuntimeOptions options = {});

    platform::Runtime& Runtime() { return *_runtime; }
    platform::World& World() { return _runtime->GetWorld(); }
    platform::KeyValueStore& Prefs() { return _runtime->Prefs(); }
    const std::filesystem::path& UserDir() const { return _userDir.Path(); }

    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) _runtime->RunFrame();
    }
    void Advance(double seconds) { _runtime->AdvanceSeconds(seconds); }

private:
    TempDir _userDir;
    std::unique_ptr<platform::Runtime> _runtime;
};

}  // namespace testing_support
