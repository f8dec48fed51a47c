#include "platform/app/application.hpp"

#include <SDL.h>

#include <time.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>

#include "platform/app/ambient_rate.hpp"
#include "platform/audio/audio_output.hpp"
#include "platform/automation/command_args.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/render/picture_cache.hpp"
#include "platform/render/sdl/sdl_window.hpp"
#include "platform/render/sprite_files.hpp"
#include "platform/storage/folders.hpp"
#include "platform/storage/sqlite_key_value_store.hpp"
#include "platform/ui/ui_automation.hpp"
#include "platform/ui/ui_system.hpp"

namespace platform {
namespace {

// The process's CPU time so far (every thread's: a software GL draws on its own).
std::int64_t ProcessCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

void Answer(const nlohmann::ordered_json& answer) {
    std::string line = answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Commands every run understands.
void RegisterBuiltinCommands(Automation& automation, Runtime& runtime, bool& quitAfterAnswer) {
    automation.Register("scene", [&runtime](const Automation::Command&) -> Automation::Result {
        return Automation::Ok({{"scene", runtime.Scenes().ActiveSceneName()}});
    });
    automation.Register("prefs", [&runtime](const Automation::Command& c) -> Automation::Result {
        if (c.rest.empty()) return Automation::Fail("prefs needs a key");
        const std::string& key = c.rest;
        nlohmann::ordered_json answer = Automation::Ok({{"key", key}});
        auto i = runtime.Prefs().GetIntOpt(key);
        auto t = runtime.Prefs().GetText(key);
        answer["int"] = i ? nlohmann::ordered_json(*i) : nlohmann::ordered_json(nullptr);
        answer["text"] = t ? nlohmann::ordered_json(*t) : nlohmann::ordered_json(nullptr);
        return answer;
    });
    automation.Register("set", [&runtime](const Automation::Command& c) -> Automation::Result {
        const auto parsed = command_args::Set(c);
        if (const auto* error = std::get_if<std::string>(&parsed)) return Automation::Fail(*error);
        const auto& request = std::get<command_args::SetRequest>(parsed);
        // Written through the store, as the game writes its settings.
        if (request.number) {
            runtime.Prefs().SetInt(request.key, *request.number);
            return Automation::Ok({{"key", request.key}, {"int", *request.number}});
        }
        runtime.Prefs().SetString(request.key, request.text);
        return Automation::Ok({{"key", request.key}, {"text", request.text}});
    });
    automation.Register("wait", [&runtime](const Automation::Command& c) -> Automation::Result {
        const auto parsed = command_args::WaitSeconds(c);
        if (const auto* error = std::get_if<std::string>(&parsed)) return Automation::Fail(*error);
        const double seconds = std::get<double>(parsed);
        if (runtime.Virtual()) {
            runtime.AdvanceSeconds(seconds);
            return Automation::Ok({{"time", runtime.Time()}});
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        return Automation::Pending{[&runtime, until]() -> std::optional<nlohmann::ordered_json> {
            if (std::chrono::steady_clock::now() < until) return std::nullopt;
            return Automation::Ok({{"time", runtime.Time()}});
        }};
    });
    automation.Register("load", [&runtime](const Automation::Command& c) -> Automation::Result {
        const std::string name = c.rest;
        if (name.empty()) return Automation::Fail("load needs a scene name");
        if (!runtime.Scenes().HasScene(name)) return Automation::Fail("there is no scene '" + name + "'");
        runtime.Scenes().LoadScene(name);
        // Answers once the scene has shown its first frame.
        const int loadsBefore = runtime.Scenes().LoadCount();
        auto shownAt = std::make_shared<std::uint64_t>(0);
        return Automation::Pending{[&runtime, name, loadsBefore, shownAt]() -> std::optional<nlohmann::ordered_json> {
            if (runtime.Scenes().LoadCount() == loadsBefore) return std::nullopt;
            if (*shownAt == 0) *shownAt = runtime.FrameCount();
            if (runtime.FrameCount() <= *shownAt) return std::nullopt;
            return Automation::Ok({{"scene", runtime.Scenes().ActiveSceneName()}});
        }};
    });
    automation.Register("sound", [](const Automation::Command&) -> Automation::Result {
        // Decoded sound held now: what a scene keeps of its clips in memory.
        const AudioOutput& output = AudioOutput::Current();
        return Automation::Ok({{"output", output.Name()}, {"decodedBytes", output.DecodedBytes()}});
    });
    automation.Register("quit", [&quitAfterAnswer](const Automation::Command&) -> Automation::Result {
        quitAfterAnswer = true;
        return Automation::Ok();
    });
}

// Reads standard input on its own thread so a windowed game keeps drawing.
class LineReader {
public:
    LineReader() : _thread([this] { Run(); }) { _thread.detach(); }
    std::optional<std::string> TryPop(bool& ended) {
        std::lock_guard lock(_state->mutex);
        ended = _state->ended && _state->lines.empty();
        if (_state->lines.empty()) return std::nullopt;
        std::string line = std::move(_state->lines.front());
        _state->lines.pop();
        return line;
    }

private:
    struct State {
        std::mutex mutex;
        std::queue<std::string> lines;
        bool ended = false;
    };
    void Run() {
        auto state = _state;
        for (std::string line; std::getline(std::cin, line);) {
            std::lock_guard lock(state->mutex);
            state->lines.push(line);
        }
        std::lock_guard lock(state->mutex);
        state->ended = true;
    }
    std::shared_ptr<State> _state = std::make_shared<State>();
    std::thread _thread;
};

// The first playable scene (the one after the start-up scene, or the
// gallery when the run opened straight into it) is the active one.
bool FirstSceneActive(Runtime& runtime, const std::string& startup, bool startupIsPlayable) {
    if (runtime.Scenes().LoadCount() == 0) return false;
    return startupIsPlayable || runtime.Scenes().ActiveSceneName() != startup;
}

// Headless, asked before each frame: the first playable scene has shown its
// first frame, counted once the frame after it is due (the frames its
// automation and tests have always seen).
bool FirstSceneShown(Runtime& runtime, const std::string& startup, bool startupIsPlayable, std::uint64_t& shownAt) {
    if (!FirstSceneActive(runtime, startup, startupIsPlayable)) return false;
    if (shownAt == 0) shownAt = runtime.FrameCount();
    return runtime.FrameCount() > shownAt;
}

// A window, asked after a frame was run and shown: a scene is loaded before
// its frame draws, so the scene active now is on the screen already, and the
// first commands and the sound need not wait a frame more.
bool FirstSceneOnScreen(Runtime& runtime, const std::string& startup, bool startupIsPlayable) {
    return runtime.FrameCount() > 0 && FirstSceneActive(runtime, startup, startupIsPlayable);
}

}  // namespace

int RunApplication(int argc, char** argv, const ApplicationSetup& setup) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseCommandLine(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "sorvel-vantor: %s\n", error->c_str());
        return 2;
    }
    const CommandLine cl = std::get<CommandLine>(parsed);
    if (cl.showHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (cl.showVersion) {
        std::printf("sorvel-vantor %s\n", Runtime::Version().c_str());
        return 0;
    }
    if (cl.seed) EngineRandom::Seed(*cl.seed);

    std::filesystem::path dataDir;
    if (cl.dataDir) {
        dataDir = *cl.dataDir;
        if (!std::filesystem::is_directory(dataDir)) {
            std::fprintf(stderr, "sorvel-vantor: the data folder %s does not exist\n", dataDir.c_str());
            return 1;
        }
    } else if (auto found = folders::FindDataDir(folders::ExecutableDir())) {
        dataDir = *found;
    } else {
        std::fprintf(stderr, "sorvel-vantor: cannot find the game's data folder beside %s (use --data-dir)\n",
                     folders::ExecutableDir().c_str());
        return 1;
    }

    std::filesystem::path userDir;
    if (cl.userDir) {
        userDir = *cl.userDir;
    } else if (auto def = folders::DefaultUserDir()) {
        userDir = *def;
    } else {
        std::fprintf(stderr, "sorvel-vantor: this system has no user folder for the game (use --user-dir)\n");
        return 1;
    }
    if (auto problem = folders::PrepareUserDir(userDir)) {
        std::fprintf(stderr, "sorvel-vantor: %s\n", problem->c_str());
        return 1;
    }
    if (const int removed = folders::RemoveStaleTemporaries(userDir); removed > 0) {
        log::Info("Removed " + std::to_string(removed) + " temporary file(s) a stopped game left in " +
                  userDir.string());
    }

    // SVG rasters are kept between starts: every start after the first reads
    // its pictures instead of rasterising them.
    const SpriteFiles::CacheInUse keptPictures(std::make_shared<PictureCache>(userDir / "cache" / "pictures"));

    std::unique_ptr<KeyValueStore> store;
    try {
        store = std::make_unique<SqliteKeyValueStore>(userDir / "prefs.sqlite3");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sorvel-vantor: %s\n", e.what());
        return 1;
    }

    const bool headless = cl.headless;
#if defined(__GLIBC__)
    // A window's software GL draws on a thread per core, and each thread
    // that allocates would get a heap of its own; two heaps serve the game.
    if (!headless) mallopt(M_ARENA_MAX, 2);
#endif
    int width = headless ? 1080 : 540;
    int height = headless ? 1920 : 960;
    if (cl.window) std::tie(width, height) = *cl.window;

    std::unique_ptr<SdlWindow> window;
    if (!headless) {
        try {
            window = std::make_unique<SdlWindow>(setup.windowTitle, width, height, cl.fullscreen, dataDir);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "sorvel-vantor: %s (try --headless)\n", e.what());
            return 1;
        }
        // The game's screen is the window; a fullscreen start keeps the asked
        // size as the screen's shape (the monitor's shape may be the other one).
        if (!cl.fullscreen) window->Size(width, height);
    }

    RuntimeConfig config;
    config.store = std::move(store);
    config.userDir = userDir;
    config.dataDir = dataDir;
    config.virtualClock = headless;
    config.screenWidth = width;
    config.screenHeight = height;
    config.headless = headless;
    Runtime runtime(std::move(config));
    AmbientRate ambientRate;
    if (window) {
        // Endless decoration (a spin, a curl, a slideshow) is drawn at a
        // lower rate; what follows input and one-shot tweens keep 60.
        runtime.SetAmbientFrameRate(ambientRate.Rate());
        SdlWindow* w = window.get();
        runtime.GetScreen().onResize = [w](int nw, int nh) { w->Resize(nw, nh); };
    }

    // Off screen the frame is drawn into a surface of the screen's size; a run
    // that cannot make one still plays (its screenshots report why not).
    std::unique_ptr<HeadlessRenderer> offscreen;
    if (headless) {
        try {
            offscreen = std::make_unique<HeadlessRenderer>(width, height, dataDir);
        } catch (const std::exception& e) {
            log::Error(e.what());
        }
    }
    if (offscreen) {
        // A scene that turns the screen turns the off-screen surface with it.
        HeadlessRenderer* r = offscreen.get();
        runtime.GetScreen().onResize = [r](int nw, int nh) {
            try {
                r->Resize(nw, nh);
            } catch (const std::exception& e) {
                log::Error(e.what());
            }
        };
    }
    Renderer* renderer = window ? &window->GetRenderer() : offscreen.get();
    if (renderer) renderer->SetStageColor(setup.stageColor);
    UiSystem ui(runtime, renderer,
                UiSystem::Options{.drawEveryFrame = window != nullptr, .skipUnchangedFrames = window != nullptr});
    ui.focusLook.color = setup.focusColor;
    const std::shared_ptr<void> besideUi = setup.besideUi ? setup.besideUi(runtime, ui) : nullptr;
    ui.systemKeys = [w = window.get()](Key key) {
        if (key != Key::F11) return false;
        if (w) w->ToggleFullscreen();
        return true;
    };
    // Escape belongs to the screens (it closes the topmost dialog); the game
    // quits only by the window's close button or its own exit button.

    Automation automation;
    bool quitAfterAnswer = false;
    RegisterBuiltinCommands(automation, runtime, quitAfterAnswer);
    RegisterUiCommands(automation, ui, runtime);
    if (setup.registerGame) setup.registerGame(runtime, cl, automation);

    const bool gallery = cl.gallery;
    if (gallery && setup.galleryScene.empty()) {
        std::fprintf(stderr, "sorvel-vantor: this build has no gallery\n");
        return 2;
    }
    const std::string& firstScene = gallery ? setup.galleryScene : setup.startupScene;
    // The first frame comes first: sound files are decoded once it is shown.
    AudioOutput::Current().HoldDecoding(true);
    bool decodingHeld = true;
    if (!runtime.LoadSceneNow(firstScene)) {
        std::fprintf(stderr, "sorvel-vantor: cannot build the scene '%s'\n", firstScene.c_str());
        return 1;
    }

    std::optional<LineReader> reader;
    if (cl.automation && !headless) reader.emplace();
    std::optional<Automation::Pending> pending;
    std::uint64_t shownAt = 0;
    auto frameStart = std::chrono::steady_clock::now();
    std::uint64_t pacedFrames = 0;

    while (!runtime.QuitRequested()) {
        if (headless && cl.automation && FirstSceneShown(runtime, firstScene, gallery, shownAt)) {
            // Time moves only when a command says so.
            std::string line;
            if (!std::getline(std::cin, line)) break;
            Automation::Result result = automation.Execute(line);
            if (auto* answer = std::get_if<nlohmann::ordered_json>(&result)) {
                Answer(*answer);
            } else {
                auto& p = std::get<Automation::Pending>(result);
                std::optional<nlohmann::ordered_json> done;
                while (!(done = p.poll()) && !runtime.QuitRequested()) runtime.RunFrame();
                if (done) Answer(*done);
            }
            if (quitAfterAnswer) break;
            continue;
        }

        // A window shows a new frame only when it differs from the one shown;
        // time, routines and input still move every frame.
        if (window && window->PollEvents(runtime, ui.Input())) ui.Invalidate();
        if (window) ui.SetRedrawOnlyChanges(window->KeepsPicture());
        runtime.RunFrame();
        if (window && ui.DrewLastFrame()) {
            const std::int64_t before = ProcessCpuMicros();
            window->Present(ui.LastDrawnAreas());
            if (ambientRate.Shown(ProcessCpuMicros() - before)) {
                runtime.SetAmbientFrameRate(ambientRate.Rate());
                log::Info("Decoration moves at " + std::to_string(ambientRate.Rate()) +
                          " frames a second (what showing a frame costs here)");
            }
        }
        // The window's own picture, for drawing only what changed, is made
        // at the first still frame (or after the first second's frames): the
        // first frame comes first, and a run that quits at once never pays.
        if (window && window->WantsPicture() && (!ui.DrewLastFrame() || runtime.FrameCount() > 60) &&
            window->MakePicture()) {
            ui.Invalidate();
        }
        // Clips the worker has decoded are handed over on the main thread.
        if (!decodingHeld) AudioOutput::Current().Collect();
        const bool firstShown = FirstSceneOnScreen(runtime, firstScene, gallery);

        if (reader && firstShown) {
            if (pending) {
                if (auto done = pending->poll()) {
                    Answer(*done);
                    pending.reset();
                }
            }
            bool ended = false;
            while (!pending) {
                auto line = reader->TryPop(ended);
                if (!line) break;
                Automation::Result result = automation.Execute(*line);
                if (auto* answer = std::get_if<nlohmann::ordered_json>(&result)) {
                    Answer(*answer);
                } else {
                    pending = std::get<Automation::Pending>(std::move(result));
                }
                if (quitAfterAnswer) break;
            }
            if (quitAfterAnswer || (ended && !pending)) break;
        }
        // Sound files are decoded once the first frame is shown, and not by a
        // run that quits then: its exit would wait for a decode under way.
        if (decodingHeld && firstShown) {
            AudioOutput::Current().HoldDecoding(false);
            decodingHeld = false;
        }

        // Pace the frames to the target frame rate (vsync may already do it).
        // A headless run driven by automation never sleeps: its time is virtual.
        // Nor does the start-up: the first scene's first frame comes at once.
        if (headless && cl.automation) continue;
        if (decodingHeld) {
            frameStart = std::chrono::steady_clock::now();
            pacedFrames = 0;
            continue;
        }
        ++pacedFrames;
        const auto due = frameStart + std::chrono::microseconds(pacedFrames * 1'000'000 /
                                                               static_cast<std::uint64_t>(runtime.TargetFrameRate()));
        const auto now = std::chrono::steady_clock::now();
        if (due > now && window && !ui.DrewLastFrame()) {
            // Nothing changed on screen: wait for input, or the next frame's time.
            window->WaitForEvents(static_cast<int>(
                std::chrono::ceil<std::chrono::milliseconds>(due - now).count()));
        } else if (due > now) {
            std::this_thread::sleep_until(due);
        } else if (now - due > std::chrono::milliseconds(250)) {
            pacedFrames = 0;  // fell far behind: start the schedule again
            frameStart = now;
        }
    }
    return 0;
}

}  // namespace platform
