// Opening a centre dialog over the gallery page at 1080x1920: every frame of
// the 0.8 s open (the first one builds the dialog from its template, lays it
// out and rasterises its labels and plates), drawn each frame as the game's
// window draws (unchanged frames skipped, changed ones drawn again where they
// changed). Reported: the slowest frame of the first open and of the later
// ones, by the wall clock and by the thread's own CPU time (steadier on a
// busy machine), and the mean, in milliseconds; the
// benchmark's own time is one whole open. Off screen (SDL's software
// renderer) and in a window (skipped with a message without a display or
// OpenGL). The argument 1 runs the dialog warmer, which makes the dialog's
// labels and plates while the page stands still before the first open (a
// few seconds of it here, as a player looks at a screen before tapping).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <time.h>

#include "app/gallery/gallery_dialogs.hpp"
#include "app/dialog_warmer.hpp"
#include "app/gallery/gallery_scene.hpp"
#include "app/screen_table.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/render/sdl/sdl_window.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/world.hpp"
#include "platform/storage/memory_key_value_store.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui_bench_support.hpp"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

using bench_support::ThreadCpuMs;

// Opens and closes the dialog once per iteration; `frame` runs one frame.
template <typename Frame>
void OpenDialogs(benchmark::State& state, Runtime& runtime, UiSystem& ui, Frame frame) {
    sv::gallery::RegisterGalleryScene(runtime);
    std::optional<sv::app::DialogWarmer> warmer;
    if (state.range(0) != 0)
        warmer.emplace(runtime, ui,
                       sv::app::DialogWarmer::Tables{{sv::gallery::kGalleryScene, &sv::app::GalleryScreens()}});
    runtime.LoadSceneNow(sv::gallery::kGalleryScene);
    for (int i = 0; i < 180; ++i) frame();
    const Renderer& renderer = *ui.GetRenderer();
    std::uint64_t rasters = 0;
    double slowest = 0, slowestFirst = 0, total = 0, cpuSlowest = 0, cpuSlowestFirst = 0;
    long frames = 0;
    bool first = true;
    for (auto _ : state) {
        const std::uint64_t before = renderer.Stats().spriteRasterisations + renderer.Stats().textRasterisations;
        auto* dialog = sv::DialogManager::ShowDialog<sv::gallery::GalleryCenterDialog>();
        dialog->Show();
        for (int i = 0; i < 50; ++i) {  // the open's 0.8 s and a little more
            const auto start = Clock::now();
            const double cpuStart = ThreadCpuMs();
            frame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            const double cpu = ThreadCpuMs() - cpuStart;
            (first ? cpuSlowestFirst : cpuSlowest) = std::max(first ? cpuSlowestFirst : cpuSlowest, cpu);
            (first ? slowestFirst : slowest) = std::max(first ? slowestFirst : slowest, ms);
            total += ms;
            ++frames;
        }
        if (first) rasters = renderer.Stats().spriteRasterisations + renderer.Stats().textRasterisations - before;
        first = false;
        state.PauseTiming();
        dialog->Close();
        for (int i = 0; i < 80; ++i) frame();
        state.ResumeTiming();
    }
    // The first open builds and rasterises what later opens find cached.
    state.counters["first_open_slowest_ms"] = slowestFirst;
    state.counters["later_opens_slowest_ms"] = slowest;
    state.counters["first_open_slowest_cpu_ms"] = cpuSlowestFirst;
    state.counters["later_opens_slowest_cpu_ms"] = cpuSlowest;
    state.counters["first_open_rasters"] = static_cast<double>(rasters);
    state.counters["warmed_kib"] = warmer ? static_cast<double>(warmer->PixelBytes()) / 1024.0 : 0.0;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0.0;
}

void BM_OpenCenterDialogHeadless(benchmark::State& state) {
    const auto userDir = bench_support::TempUserDir("sv-bench-dialog-");
    {
        auto runtime = bench_support::MakeRuntime(userDir, 1080, 1920, true);
        HeadlessRenderer renderer(1080, 1920, runtime->DataDir());
        UiSystem ui(*runtime, &renderer, UiSystem::Options{.drawEveryFrame = true});
        OpenDialogs(state, *runtime, ui, [&] { runtime->RunFrame(); });
    }
    std::filesystem::remove_all(userDir);
}
BENCHMARK(BM_OpenCenterDialogHeadless)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(0)->Arg(1);

void BM_OpenCenterDialogWindow(benchmark::State& state) {
    const auto userDir = bench_support::TempUserDir("sv-bench-dialog-");
    {
        std::unique_ptr<SdlWindow> window = bench_support::OpenGlWindow(state, "dialog bench");
        if (!window) return;
        const std::string name = window->RendererName();
        auto runtime = bench_support::MakeRuntime(userDir, 1080, 1920, false);
        UiSystem ui(*runtime, &window->GetRenderer(), bench_support::WindowUiOptions());
        OpenDialogs(state, *runtime, ui, [&] { bench_support::WindowFrame(*window, *runtime, ui); });
        state.SetLabel(name);
    }
    std::filesystem::remove_all(userDir);
}
BENCHMARK(BM_OpenCenterDialogWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

}  // namespace
