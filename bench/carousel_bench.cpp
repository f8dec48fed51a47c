// A swipe through the collection carousel at 1080x1920, headless: the menu
// scene on the collection selection, the carousel snapping one cover on
// (then back) while the centred cover animates (the literature pages
// dissolving, the atlas turning) and the backdrop drifts. Every frame is
// drawn as a window draws it. Reported: the slowest and the mean frame in
// milliseconds, by the wall clock and by the thread's own CPU time; the
// benchmark's own time is one swipe of 30 frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <time.h>

#include "app/scenes.hpp"
#include "core/string_constants.hpp"
#include "platform/ads/ads.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/scroll_snap.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/menu/select_game_view.hpp"
#include "ui_bench_support.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_CarouselSwipeHeadless(benchmark::State& state) {
    const auto userDir = bench_support::TempUserDir("sv-bench-carousel-");
    {
        platform::ads::Install(platform::ads::Mode::Offline);
        auto runtime = bench_support::MakeRuntime(userDir, 1080, 1920, true);
        runtime->Prefs().SetInt(std::string(sv::StringConstants::TUTORIAL) +
                                    std::string(sv::StringConstants::TUTORIAL_SELECT_GAME_COLLECTION), 1);
        runtime->Prefs().SetInt(sv::StringConstants::FOCUSED_GAME_COLLECTION, 1);
        platform::HeadlessRenderer renderer(1080, 1920, runtime->DataDir());
        platform::UiSystem ui(*runtime, &renderer, platform::UiSystem::Options{.drawEveryFrame = true});
        sv::app::RegisterScenes(*runtime);
        runtime->LoadSceneNow(sv::StringConstants::MENU_SCENE_NAME);
        for (int i = 0; i < 5; ++i) runtime->RunFrame();
        sv::ViewsManager::Show<sv::SelectGameView>(false);
        // Every cover centred once, so the sprites are made before the timing,
        // the literature pages long enough for each to dissolve once (a page's
        // first dissolve makes its noise, a one-off cost per page).
        platform::ScrollSnap* snap = sv::ViewsManager::GetView<sv::SelectGameView>()->_scrollSnap.Get();
        for (int panel : {2, 3, 1}) {
            snap->GoToPanel(panel);
            const int frames = panel == 2 ? 60 * 11 : 40;
            for (int i = 0; i < frames; ++i) runtime->RunFrame();
        }
        double slowest = 0, cpuSlowest = 0, total = 0;
        long frames = 0;
        bool forward = true;
        for (auto _ : state) {
            // history -> literature -> history: the dissolve runs on the centred literature cover.
            if (forward) snap->GoToNextPanel(); else snap->GoToPreviousPanel();
            forward = !forward;
            for (int i = 0; i < 30; ++i) {
                const auto start = Clock::now();
                const double cpuStart = ThreadCpuMs();
                runtime->RunFrame();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                slowest = std::max(slowest, ms);
                cpuSlowest = std::max(cpuSlowest, ThreadCpuMs() - cpuStart);
                total += ms;
                ++frames;
            }
        }
        state.counters["slowest_frame_ms"] = slowest;
        state.counters["slowest_frame_cpu_ms"] = cpuSlowest;
        state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0.0;
    }
    std::filesystem::remove_all(userDir);
}
BENCHMARK(BM_CarouselSwipeHeadless)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
