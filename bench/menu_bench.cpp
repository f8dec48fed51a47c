// The menu's moving moments at 1080x1920, frame by frame as a window draws
// them: a swipe of the collection carousel to the next cover and back (the
// centred cover animating, the backdrop drifting), and a lifeline's 0.8 s
// flight into its socket and home again. The menu is the
// real one, reached as a player reaches it (the logo, then the free
// collection). Reported: the slowest frame by the wall clock and by the
// thread's CPU time, and the mean, in milliseconds; off screen (SDL's
// software renderer) and in a window (skipped with a message without a
// display or OpenGL), there drawn whole each frame and, as the game draws,
// only where a frame changed.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/scenes.hpp"
#include "core/string_constants.hpp"
#include "platform/input/input_event.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/render/sdl/sdl_window.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui_bench_support.hpp"

namespace {

using namespace platform;

constexpr int kSwipeFrames = 45;   // a carousel step and its settling, 0.75 s
constexpr int kFlightFrames = 54;  // the 0.8 s flight and a little more

struct MenuDriver {
    Runtime& runtime;
    UiSystem& ui;
    std::function<void()> frame;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void Tap(const std::string& selector) {
        std::string error;
        const auto element = ui.Find(selector, true, error);
        if (!element) throw std::runtime_error(selector + ": " + error);
        ui.Input().Push(InputEvent::PointerDown(element->center));
        ui.Input().Push(InputEvent::PointerUp(element->center));
    }
    void Open() {
        using sc = sv::StringConstants;
        // The tutorials seen, as after a first visit.
        for (std::string_view tutorial : {sc::TUTORIAL_SELECT_GAME_COLLECTION, sc::TUTORIAL_SELECT_LIFELINES})
            runtime.Prefs().SetInt(std::string(sc::TUTORIAL) + std::string(tutorial), 1);
        sv::app::RegisterScenes(runtime);
        runtime.LoadSceneNow(sc::MENU_SCENE_NAME);
        Frames(30);
        Tap("name=Logo");
        Frames(60);
    }
};

void Swipes(benchmark::State& state, MenuDriver menu) {
    menu.Open();
    // Every cover centred once, so their sprites are made before the timing,
    // the literature pages long enough for each to dissolve once (a page's
    // first dissolve makes its noise, a one-off cost per page).
    for (int step = 0; step < 3; ++step) {
        menu.Tap("name=NextButton");
        menu.Frames(step == 1 ? 60 * 11 : 40);
    }
    for (int step = 0; step < 3; ++step) {
        menu.Tap("name=PreviousButton");
        menu.Frames(40);
    }
    bench_support::FrameStats frames;
    for (auto _ : state) {
        for (const char* button : {"name=NextButton", "name=PreviousButton"}) {
            menu.Tap(button);
            for (int i = 0; i < kSwipeFrames; ++i) frames.Time(menu.frame);
        }
    }
    frames.Report(state, "swipe_frame_");
}

void Flights(benchmark::State& state, MenuDriver menu) {
    menu.Open();
    menu.Tap("name=GameCover vantor");
    menu.Frames(90);
    bench_support::FrameStats frames;
    for (auto _ : state) {
        // Into the first free socket and back home.
        for (int i = 0; i < 2; ++i) {
            menu.Tap("name=FiftyFiftyLifeline");
            for (int f = 0; f < kFlightFrames; ++f) frames.Time(menu.frame);
        }
    }
    frames.Report(state, "flight_frame_");
}

template <typename Scenario>
void Headless(benchmark::State& state, Scenario scenario) {
    const auto userDir = bench_support::TempUserDir("sv-bench-menu-");
    {
        auto runtime = bench_support::MakeRuntime(userDir, 1080, 1920, true);
        HeadlessRenderer renderer(1080, 1920, runtime->DataDir());
        UiSystem ui(*runtime, &renderer, UiSystem::Options{.drawEveryFrame = true});
        scenario(state, MenuDriver{*runtime, ui, [&] { runtime->RunFrame(); }});
    }
    std::filesystem::remove_all(userDir);
}

template <typename Scenario>
void Window(benchmark::State& state, Scenario scenario) {
    const auto userDir = bench_support::TempUserDir("sv-bench-menu-");
    {
        std::unique_ptr<SdlWindow> window = bench_support::OpenGlWindow(state, "menu bench");
        if (!window) return;
        auto runtime = bench_support::MakeRuntime(userDir, 1080, 1920, false);
        UiSystem ui(*runtime, &window->GetRenderer(), bench_support::WindowUiOptions());
        scenario(state, MenuDriver{*runtime, ui, [&] { bench_support::WindowFrame(*window, *runtime, ui); }});
        state.SetLabel(window->RendererName());
    }
    std::filesystem::remove_all(userDir);
}

void BM_CarouselSwipeHeadless(benchmark::State& state) { Headless(state, Swipes); }
void BM_CarouselSwipeWindow(benchmark::State& state) { Window(state, Swipes); }
void BM_LifelineFlightHeadless(benchmark::State& state) { Headless(state, Flights); }
void BM_LifelineFlightWindow(benchmark::State& state) { Window(state, Flights); }
BENCHMARK(BM_CarouselSwipeHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CarouselSwipeWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LifelineFlightHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LifelineFlightWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
