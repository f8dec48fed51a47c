#pragma once
// The engine context of one run: clock and frame loop, the live scene and its
// scene manager, routines, templates, the key-value store, resources, the
// screen and main camera. One Runtime is current at a time (the program makes
// one; each scene test makes its own).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/screen.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/template_registry.hpp"
#include "platform/scene/world.hpp"
#include "platform/storage/key_value_store.hpp"
#include "platform/time/clock.hpp"
#include "platform/scene/routine.hpp"

namespace platform {

struct RuntimeConfig {
    std::unique_ptr<KeyValueStore> store;  // required
    std::filesystem::path userDir;
    std::filesystem::path dataDir;
    bool virtualClock = true;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool headless = true;
};

// Per-frame systems outside the component tree (tweens, UI, rendering).
enum class FramePhase { BeforeUpdate, AfterUpdate, AfterRoutines, Render };

class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    World& GetWorld() { return *_world; }
    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return _routines; }
    TemplateRegistry& Templates() { return _templates; }
    KeyValueStore& Prefs() { return *_store; }
    const Resources& Res() const { return _resources; }
    Screen& GetScreen() { return _screen; }
    Camera& MainCamera() { return _camera; }
    const std::filesystem::path& UserDir() const { return _userDir; }
    const std::filesystem::path& DataDir() const { return _resources.DataDir(); }
    bool Headless() const { return _headless; }

    // Time.
    const Clock& GetClock() const { return *_clock; }
    VirtualClock* Virtual() { return _virtual; }
    std::int64_t NowMicros() const { return _frameNow; }
    double Time() const { return static_cast<double>(_frameNow) / 1e6; }
    float DeltaTime() const { return _deltaTime; }
    std::uint64_t FrameCount() const { return _frame; }
    void SetTargetFrameRate(int fps);
    int TargetFrameRate() const { return _targetFps; }
    std::int64_t FrameMicros() const { return 1'000'000 / _targetFps; }
    // Ambient motion (endless decorative loops) moves at this rate; 0, the
    // default: every frame. A window sets a lower rate so such loops cost
    // fewer drawn frames; the headless clock keeps 0.
    void SetAmbientFrameRate(int fps) { _routines.SetAmbientFrameRate(fps); }
    // The frame time as ambient motion sees it (held between its steps), and
    // whether it stepped on this frame (for decoration moved in Update).
    std::int64_t AmbientNowMicros() const { return _routines.AmbientNow(); }
    bool AmbientStepped() const { return _routines.AmbientStepped(); }

    // Runs one frame: time moves (a virtual clock by one frame), then starts,
    // updates, routines, the frame systems, deferred destruction and a pending
    // scene load.
    void RunFrame();
    // Virtual clock: runs frames until the given seconds have passed.
    void AdvanceSeconds(double seconds);
    // Virtual clock: jumps straight to the next due routine time (at most
    // maxMicros ahead) and runs one frame there. For tools that play fast.
    void RunFrameAtNextDue(std::int64_t maxMicros);

    // Loads the scene at once, after the screen takes the stored orientation.
    bool LoadSceneNow(std::string_view name);

    using HookId = std::uint64_t;
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(HookId id);

    void Quit() { _quit = true; }
    bool QuitRequested() const { return _quit; }

    static std::string Version();

private:
    void StepTime();
    void RunPhase(FramePhase phase);
    void RunFrameBody();

    std::unique_ptr<KeyValueStore> _store;
    std::filesystem::path _userDir;
    Resources _resources;
    std::unique_ptr<Clock> _clock;
    VirtualClock* _virtual = nullptr;
    RoutineScheduler _routines;  // outlives the world: components stop their routines when they go
    TemplateRegistry _templates;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    Screen _screen;
    Camera _camera;
    bool _headless = true;

    int _targetFps = 60;
    std::int64_t _frameNow = 0;
    std::int64_t _subFrame = 0;  // keeps sixty frames of 1/60 s exactly one second
    float _deltaTime = 0.0f;
    std::uint64_t _frame = 0;
    bool _quit = false;

    struct Hook {
        HookId id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> _hooks;
    HookId _nextHook = 1;
    Runtime* _previous = nullptr;
};

}  // namespace platform
