// The gallery's frame: updates, layout and drawing of the whole page at
// 1080x1920, off screen (SDL's software renderer) and in a window (the
// accelerated renderer; skipped with a message where there is no display or
// no OpenGL). Counters report how many labels and sprites were rasterised
// per frame once the page has been drawn (the clip player's clock label
// changes ten times a second; the rest stay put), and how often the
// unchanged title was laid out again: it must stay at 0.
//
// Peak memory of a whole headless gallery run is measured outside, with
//   /usr/bin/time -v build/bin/sorvel-vantor --gallery --headless --automation < commands

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/gallery/gallery_scene.hpp"
#include "ui_bench_support.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/render/sdl/sdl_window.hpp"
#include "platform/scene/world.hpp"
#include "platform/storage/memory_key_value_store.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"

namespace {

using namespace platform;

// Opens the gallery and scrolls its page to `share` (0 top, 1 bottom).
void OpenGallery(Runtime& runtime, float share) {
    sv::gallery::RegisterGalleryScene(runtime);
    runtime.LoadSceneNow(sv::gallery::kGalleryScene);
    runtime.RunFrame();
    if (auto* scroll = runtime.GetWorld().FindObjectOfType<ScrollRect>()) scroll->SetNormalizedPosition(share);
    for (int i = 0; i < 5; ++i) runtime.RunFrame();  // rasterise what this part of the page shows
}

// The gallery's title: a label that never changes.
const Text* Title(Runtime& runtime) {
    SceneObject* o = runtime.GetWorld().SceneRoot().FindDescendant("GalleryTitle");
    return o ? o->GetComponent<Text>() : nullptr;
}

void Report(benchmark::State& state, const Renderer& renderer, const RendererStats& before, const Text* title,
            std::uint64_t titleVersion) {
    const double frames = static_cast<double>(state.iterations());
    // Lay-outs (and so rasterisations) of the unchanged title during the run: must be 0.
    if (title) state.counters["title_relayouts"] = static_cast<double>(title->LayoutVersion() - titleVersion);
    state.counters["text_rasters_per_frame"] =
        static_cast<double>(renderer.Stats().textRasterisations - before.textRasterisations) / frames;
    state.counters["sprite_rasters_per_frame"] =
        static_cast<double>(renderer.Stats().spriteRasterisations - before.spriteRasterisations) / frames;
    state.counters["draw_calls_per_frame"] = static_cast<double>(renderer.Stats().drawCalls - before.drawCalls) / frames;
}

void BM_GalleryFrameHeadless(benchmark::State& state) {
    const auto userDir = bench_support::TempUserDir("sv-bench-gallery-");
    {
        auto runtime = bench_support::MakeRuntime(userDir, 1080, 1920, true);
        HeadlessRenderer renderer(1080, 1920, runtime->DataDir());
        // Every frame drawn, as a window would (a headless run draws only for screenshots).
        UiSystem ui(*runtime, &renderer, UiSystem::Options{.drawEveryFrame = true});
        OpenGallery(*runtime, static_cast<float>(state.range(0)) / 100.0f);
        const RendererStats before = renderer.Stats();
        const Text* title = Title(*runtime);
        const std::uint64_t titleVersion = title ? title->LayoutVersion() : 0;
        for (auto _ : state) runtime->RunFrame();
        Report(state, renderer, before, title, titleVersion);
    }
    std::filesystem::remove_all(userDir);
}
BENCHMARK(BM_GalleryFrameHeadless)->Arg(0)->Arg(50)->Arg(100)->ArgName("page_percent")->Unit(benchmark::kMillisecond);

// The two halves of a headless frame: the UI's refresh (canvas fit, layout
// rebuild, the walk that collects what is visible) and the drawing of it.
void BM_GalleryFrameParts(benchmark::State& state) {
    const bool drawing = state.range(0) == 1;
    const auto userDir = bench_support::TempUserDir("sv-bench-gallery-");
    {
        auto runtime = bench_support::MakeRuntime(userDir, 1080, 1920, true);
        HeadlessRenderer renderer(1080, 1920, runtime->DataDir());
        UiSystem ui(*runtime, &renderer, UiSystem::Options{.drawEveryFrame = false});
        OpenGallery(*runtime, 0.0f);
        ui.Draw();
        for (auto _ : state) {
            if (drawing) {
                state.PauseTiming();
                ui.Refresh();
                state.ResumeTiming();
                ui.Draw();
            } else {
                ui.Refresh();
            }
        }
        state.SetLabel(drawing ? "draw" : "refresh");
    }
    std::filesystem::remove_all(userDir);
}
BENCHMARK(BM_GalleryFrameParts)->Arg(0)->Arg(1)->ArgName("draw")->Unit(benchmark::kMillisecond);

void BM_GalleryFrameWindow(benchmark::State& state) {
    const auto userDir = bench_support::TempUserDir("sv-bench-gallery-");
    {
        std::unique_ptr<SdlWindow> window = bench_support::OpenGlWindow(state, "gallery bench");
        if (!window) return;
        const std::string name = window->RendererName();
        auto runtime = bench_support::MakeRuntime(userDir, 1080, 1920, false);
        UiSystem ui(*runtime, &window->GetRenderer(), UiSystem::Options{.drawEveryFrame = true});
        OpenGallery(*runtime, static_cast<float>(state.range(0)) / 100.0f);
        const RendererStats before = window->GetRenderer().Stats();
        const Text* title = Title(*runtime);
        const std::uint64_t titleVersion = title ? title->LayoutVersion() : 0;
        for (auto _ : state) {
            window->PollEvents(*runtime, ui.Input());
            runtime->RunFrame();
            state.PauseTiming();
            window->Present();  // waits for the display's refresh: not the frame's own cost
            state.ResumeTiming();
        }
        Report(state, window->GetRenderer(), before, title, titleVersion);
        state.SetLabel(name);
    }
    std::filesystem::remove_all(userDir);
}
BENCHMARK(BM_GalleryFrameWindow)->Arg(0)->Arg(50)->ArgName("page_percent")->Unit(benchmark::kMillisecond);

}  // namespace
