#pragma once
// What the UI benchmarks share: a scratch user folder, an engine at a size,
// a window with OpenGL (or the reason there is none, reported as a skip) and
// a frame run in it as the game's window runs one.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/render/sdl/sdl_window.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/storage/memory_key_value_store.hpp"
#include "platform/ui/ui_system.hpp"

namespace bench_support {

inline std::filesystem::path TempUserDir(const std::string& prefix) {
    std::random_device rd;
    auto p = std::filesystem::temp_directory_path() / (prefix + std::to_string(rd()));
    std::filesystem::create_directories(p);
    return p;
}

inline std::unique_ptr<platform::Runtime> MakeRuntime(const std::filesystem::path& userDir, int width, int height,
                                                      bool virtualClock) {
    platform::RuntimeConfig config;
    config.store = std::make_unique<platform::MemoryKeyValueStore>();
    config.userDir = userDir;
    config.dataDir = SV_TEST_DATA_DIR;
    config.virtualClock = virtualClock;
    config.screenWidth = width;
    config.screenHeight = height;
    config.headless = virtualClock;
    return std::make_unique<platform::Runtime>(std::move(config));
}

// A 1080x1920 window drawn with OpenGL; null, with the benchmark skipped and
// told why, where there is no display or no OpenGL.
inline std::unique_ptr<platform::SdlWindow> OpenGlWindow(benchmark::State& state, const char* title) {
    std::unique_ptr<platform::SdlWindow> window;
    try {
        window = std::make_unique<platform::SdlWindow>(title, 1080, 1920, false, SV_TEST_DATA_DIR);
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("no window here: ") + e.what()).c_str());
        return nullptr;
    }
    const std::string name = window->RendererName();
    if (name.find("opengl") == std::string::npos) {
        state.SkipWithError(("no OpenGL renderer here (SDL gave '" + name + "'); run it on a desktop").c_str());
        return nullptr;
    }
    return window;
}

// The UI's options in the game's window: unchanged frames skipped, changed
// ones drawn again only where they changed once the window keeps its picture.
inline platform::UiSystem::Options WindowUiOptions() {
    return platform::UiSystem::Options{.drawEveryFrame = true, .skipUnchangedFrames = true};
}

// One frame as the game's window runs it (with a UI made with
// WindowUiOptions): events, the frame, and only the areas that changed shown.
inline void WindowFrame(platform::SdlWindow& window, platform::Runtime& runtime, platform::UiSystem& ui) {
    if (window.PollEvents(runtime, ui.Input())) ui.Invalidate();
    ui.SetRedrawOnlyChanges(window.KeepsPicture());
    runtime.RunFrame();
    if (ui.DrewLastFrame()) window.Present(ui.LastDrawnAreas());
    if (window.WantsPicture() && window.MakePicture()) ui.Invalidate();
}

// The calling thread's own CPU time in milliseconds: what a frame costs
// whatever else the machine is doing (a wall clock also counts waiting for a core).
inline double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The slowest and mean frame of a run, by the wall clock and by the thread's CPU time.
class FrameStats {
public:
    template <typename Frame>
    void Time(Frame&& frame) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMs();
        frame();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpu = ThreadCpuMs() - cpuStart;
        _slowest = std::max(_slowest, ms);
        _slowestCpu = std::max(_slowestCpu, cpu);
        _total += ms;
        _totalCpu += cpu;
        ++_frames;
    }
    // As counters PREFIX + slowest_ms, slowest_cpu_ms, mean_ms and mean_cpu_ms.
    void Report(benchmark::State& state, const std::string& prefix = "") const {
        const double n = _frames ? static_cast<double>(_frames) : 1.0;
        state.counters[prefix + "slowest_ms"] = _slowest;
        state.counters[prefix + "slowest_cpu_ms"] = _slowestCpu;
        state.counters[prefix + "mean_ms"] = _total / n;
        state.counters[prefix + "mean_cpu_ms"] = _totalCpu / n;
    }

private:
    double _slowest = 0, _slowestCpu = 0, _total = 0, _totalCpu = 0;
    long _frames = 0;
};

}  // namespace bench_support
