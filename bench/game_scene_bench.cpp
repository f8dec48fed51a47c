// Frames of the game scene at 1080x1920: every frame of an answer's reveal
// (pressed, suspense, right, the next question coming in), of a lost game
// turning into the game-over view, of the progress list sliding in from the
// side, and the switch from the menu scene
// to the game scene's first frame. Reported: the slowest frame and the mean,
// by the wall clock and by the thread's own CPU time (steadier on a busy
// machine), in milliseconds. Off screen (SDL's software renderer) and in a
// window (skipped with a message without a display or OpenGL; under Xvfb
// with Mesa's GL it runs there too).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <time.h>

#include "app/scenes.hpp"
#include "content/question.hpp"
#include "core/service_locator.hpp"
#include "core/string_constants.hpp"
#include "gameplay/game_host.hpp"
#include "platform/ads/ads.hpp"
#include "platform/gameservices/game_services.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/render/sdl/sdl_window.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/progress_list_aside_dialog.hpp"
#include "ui/menu/select_lifelines_view.hpp"
#include "ui_bench_support.hpp"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;
using sc = sv::StringConstants;

using bench_support::ThreadCpuMs;

// A game ready to start: three lifelines, the common ladder, the timer on,
// local ads and game services, in a scratch folder.
class GameBenchStage {
public:
    explicit GameBenchStage(bool virtualClock) : _userDir(bench_support::TempUserDir("sv-bench-game-")) {
        platform::ads::Install(platform::ads::Mode::Local);
        platform::gameservices::InstallLocal(_userDir, SV_TEST_DATA_DIR);
        _runtime = bench_support::MakeRuntime(_userDir, 1080, 1920, virtualClock);
        auto& prefs = _runtime->Prefs();
        prefs.SetString(sc::SELECTED_GAME_COLLECTION, "vantor");
        prefs.SetInt(sc::FOCUSED_GAME_COLLECTION, 0);
        prefs.SetString(sc::SELECTED_GAME_HARDNESS, "CommonGame");
        prefs.SetInt(sc::SETTINGS_TIMED_GAME, 1);
        prefs.SetInt(sc::SETTINGS_SCREEN_ORIENTATION, 0);
        const char* lifelines[] = {"FiftyFiftyLifeline", "AudienceHelpLifeline", "FriendHelpLifeline"};
        for (int i = 0; i < 3; ++i) prefs.SetString(std::string(sc::SELECTED_LIFELINE) + std::to_string(i), lifelines[i]);
        sv::app::RegisterScenes(*_runtime);
    }
    ~GameBenchStage() {
        _runtime.reset();
        platform::ads::Install(std::unique_ptr<platform::ads::AdsSdk>());
        platform::gameservices::Install(std::unique_ptr<platform::gameservices::GameServicesSdk>());
        std::filesystem::remove_all(_userDir);
    }
    GameBenchStage(const GameBenchStage&) = delete;
    GameBenchStage& operator=(const GameBenchStage&) = delete;

    Runtime& Rt() { return *_runtime; }

    // A press on the current question's right (or a wrong) answer, as a finger would.
    static bool PressAnswer(UiSystem& ui, bool right = true) {
        const auto& question = sv::ServiceLocator::Current().Get<sv::GameHost>()->CurrentQuestion();
        if (!question) return false;
        const int rightId = question->GetRightAnswerID();
        const int id = right ? rightId : (rightId + 1) % 4;
        std::string error;
        const auto target = ui.Find("name=AnswerWidget" + std::to_string(id), true, error);
        if (!target) return false;
        ui.Input().Push(InputEvent::PointerDown(target->center));
        ui.Input().Push(InputEvent::PointerUp(target->center));
        return true;
    }

private:
    std::filesystem::path _userDir;
    std::unique_ptr<Runtime> _runtime;
};

// Each iteration: a fresh game scene (not timed), then every frame from the
// press on the right answer until the second question stands.
void AnswerReveals(benchmark::State& state, Runtime& rt, UiSystem& ui, const std::function<void()>& frame) {
    bench_support::FrameStats times;
    for (auto _ : state) {
        state.PauseTiming();
        rt.LoadSceneNow(sc::GAME_SCENE_NAME);
        for (int i = 0; i < 60; ++i) frame();
        if (!GameBenchStage::PressAnswer(ui)) {
            state.SkipWithError("the right answer cannot be pressed");
            return;
        }
        state.ResumeTiming();
        const std::int64_t until = rt.NowMicros() + 5'000'000;
        while (rt.NowMicros() < until) times.Time(frame);
    }
    times.Report(state);
}

// Each iteration: a fresh game scene (not timed), a wrong answer on the
// first question, and every frame until the game-over view stands behind
// the house ad. Each game-over view shown is the first of its game scene
// (its art made during the game, from the game's third frame, by the scene's
// warmer); "first_" is the first of the run, "later_" the others.
void LostToGameOver(benchmark::State& state, Runtime& rt, UiSystem& ui, const std::function<void()>& frame) {
    bench_support::FrameStats first, later;
    bool isFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        rt.LoadSceneNow(sc::GAME_SCENE_NAME);
        for (int i = 0; i < 60; ++i) frame();
        if (!GameBenchStage::PressAnswer(ui, false)) {
            state.SkipWithError("a wrong answer cannot be pressed");
            return;
        }
        state.ResumeTiming();
        const std::int64_t until = rt.NowMicros() + 7'000'000;
        while (rt.NowMicros() < until) (isFirst ? first : later).Time(frame);
        isFirst = false;
    }
    first.Report(state, "first_");
    later.Report(state, "later_");
}

// Each iteration: the progress list slides in (timed, 1 s), then out again (not timed).
void SideDialogSlides(benchmark::State& state, Runtime& rt, const std::function<void()>& frame) {
    rt.LoadSceneNow(sc::GAME_SCENE_NAME);
    for (int i = 0; i < 60; ++i) frame();
    bench_support::FrameStats times;
    for (auto _ : state) {
        auto* list = sv::DialogManager::ShowDialog<sv::ProgressListAsideDialog>();
        if (!list) {
            state.SkipWithError("no progress list in the game scene");
            return;
        }
        list->Show();
        const std::int64_t until = rt.NowMicros() + 1'000'000;
        while (rt.NowMicros() < until) times.Time(frame);
        state.PauseTiming();
        list->Close();
        const std::int64_t closed = rt.NowMicros() + 1'500'000;
        while (rt.NowMicros() < closed) frame();
        state.ResumeTiming();
    }
    times.Report(state);
}

// Each iteration: the menu scene standing (not timed): half a second of the
// start screen, then one second of the lifeline screen, which a player
// reaches after choosing a collection and where a player spends seconds
// choosing three lifelines and a difficulty (one second is what is modelled).
// Then the game scene asked for as the menu asks, timed to the end of its
// first frame. The menu's frames on the lifeline screen are timed too, its
// first (the screen coming in) apart from the ones after it (menu_idle_): a
// game's art made meanwhile must not slow them.
void MenuToGame(benchmark::State& state, Runtime& rt, const std::function<void()>& frame) {
    double slowest = 0, cpuSlowest = 0, first = -1, cpuFirst = -1;
    bench_support::FrameStats menuFirst, menuIdle;
    for (auto _ : state) {
        state.PauseTiming();
        rt.LoadSceneNow(sc::MENU_SCENE_NAME);
        for (int i = 0; i < 30; ++i) frame();
        sv::ViewsManager::Show<sv::SelectLifelinesView>(false);
        menuFirst.Time(frame);
        for (int i = 1; i < 60; ++i) menuIdle.Time(frame);
        state.ResumeTiming();
        const auto start = Clock::now();
        const double cpuStart = ThreadCpuMs();
        rt.Scenes().LoadScene(sc::GAME_SCENE_NAME);
        int frames = 0;
        while (rt.Scenes().ActiveSceneName() != sc::GAME_SCENE_NAME && frames < 100) {
            frame();
            ++frames;
        }
        frame();  // the game scene's first frame
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const double cpu = ThreadCpuMs() - cpuStart;
        if (first < 0) {
            first = ms;
            cpuFirst = cpu;
        } else {
            slowest = std::max(slowest, ms);
            cpuSlowest = std::max(cpuSlowest, cpu);
        }
        if (rt.Scenes().ActiveSceneName() != sc::GAME_SCENE_NAME) {
            state.SkipWithError("the game scene did not load");
            return;
        }
    }
    state.counters["first_ms"] = first;
    state.counters["first_cpu_ms"] = cpuFirst;
    state.counters["later_slowest_ms"] = slowest;
    state.counters["later_slowest_cpu_ms"] = cpuSlowest;
    menuFirst.Report(state, "menu_first_");
    menuIdle.Report(state, "menu_idle_");
}

using Case = void (*)(benchmark::State&, Runtime&, UiSystem&, const std::function<void()>&);

void Headless(benchmark::State& state, Case run) {
    GameBenchStage stage(true);
    HeadlessRenderer renderer(1080, 1920, stage.Rt().DataDir());
    UiSystem ui(stage.Rt(), &renderer, UiSystem::Options{.drawEveryFrame = true});
    run(state, stage.Rt(), ui, [&] { stage.Rt().RunFrame(); });
}

void Windowed(benchmark::State& state, Case run) {
    std::unique_ptr<SdlWindow> window = bench_support::OpenGlWindow(state, "game scene bench");
    if (!window) return;
    GameBenchStage stage(false);
    UiSystem ui(stage.Rt(), &window->GetRenderer(), bench_support::WindowUiOptions());
    run(state, stage.Rt(), ui, [&] { bench_support::WindowFrame(*window, stage.Rt(), ui); });
    state.SetLabel(window->RendererName());
}

void Reveal(benchmark::State& s, Runtime& rt, UiSystem& ui, const std::function<void()>& f) { AnswerReveals(s, rt, ui, f); }
void Lost(benchmark::State& s, Runtime& rt, UiSystem& ui, const std::function<void()>& f) { LostToGameOver(s, rt, ui, f); }
void Slide(benchmark::State& s, Runtime& rt, UiSystem&, const std::function<void()>& f) { SideDialogSlides(s, rt, f); }
void Switch(benchmark::State& s, Runtime& rt, UiSystem&, const std::function<void()>& f) { MenuToGame(s, rt, f); }

void BM_GameRevealFrameHeadless(benchmark::State& state) { Headless(state, Reveal); }
void BM_GameSideDialogFrameHeadless(benchmark::State& state) { Headless(state, Slide); }
void BM_GameLostToGameOverHeadless(benchmark::State& state) { Headless(state, Lost); }
void BM_MenuToGameFirstFrameHeadless(benchmark::State& state) { Headless(state, Switch); }
void BM_GameRevealFrameWindow(benchmark::State& state) { Windowed(state, Reveal); }
void BM_GameSideDialogFrameWindow(benchmark::State& state) { Windowed(state, Slide); }
void BM_MenuToGameFirstFrameWindow(benchmark::State& state) { Windowed(state, Switch); }

BENCHMARK(BM_GameRevealFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GameSideDialogFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GameLostToGameOverHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MenuToGameFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GameRevealFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GameSideDialogFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MenuToGameFirstFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
