#include "platform/runtime/runtime.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {
Runtime* g_runtime = nullptr;
}

Runtime::Runtime(RuntimeConfig config)
    : _store(std::move(config.store)),
      _userDir(std::move(config.userDir)),
      _resources(std::move(config.dataDir)),
      _screen(config.screenWidth, config.screenHeight),
      _headless(config.headless),
      _previous(g_runtime) {
    if (!_store) throw std::invalid_argument("Runtime needs a key-value store");
    if (config.virtualClock) {
        auto clock = std::make_unique<VirtualClock>();
        _virtual = clock.get();
        _clock = std::move(clock);
    } else {
        _clock = std::make_unique<RealClock>();
    }
    g_runtime = this;
    _world = std::make_unique<World>();
    _scenes = std::make_unique<SceneManager>(*_world);
    _camera.aspect = static_cast<float>(_screen.Width()) / static_cast<float>(std::max(1, _screen.Height()));
}

Runtime::~Runtime() {
    // Tear the scene down while every service it may touch still exists.
    _scenes.reset();
    _world.reset();
    if (g_runtime == this) g_runtime = _previous;
}

Runtime& Runtime::Current() {
    if (!g_runtime) throw std::logic_error("no Runtime is running");
    return *g_runtime;
}
bool Runtime::HasCurrent() { return g_runtime != nullptr; }

std::string Runtime::Version() { return SV_VERSION; }

void Runtime::SetTargetFrameRate(int fps) { _targetFps = std::clamp(fps, 1, 1000); }

void Runtime::StepTime() {
    const std::int64_t before = _frameNow;
    if (_virtual) {
        _subFrame += 1'000'000;
        const std::int64_t step = _subFrame / _targetFps;
        _subFrame %= _targetFps;
        _virtual->Advance(step);
    }
    _frameNow = _clock->NowMicros();
    _deltaTime = static_cast<float>(_frameNow - before) / 1e6f;
    ++_frame;
}

void Runtime::RunPhase(FramePhase phase) {
    // Hooks may add or remove hooks; walk a copy of the ids.
    std::vector<HookId> ids;
    for (const auto& h : _hooks) {
        if (h.phase == phase) ids.push_back(h.id);
    }
    for (HookId id : ids) {
        auto it = std::find_if(_hooks.begin(), _hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it == _hooks.end()) continue;
        auto fn = it->fn;
        World::Guarded("frame system", "Runtime", fn);
    }
}

void Runtime::RunFrameBody() {
    RunPhase(FramePhase::BeforeUpdate);
    _world->RunStarts();
    _world->RunUpdates();
    RunPhase(FramePhase::AfterUpdate);
    _routines.Step(_frameNow, _frame);
    RunPhase(FramePhase::AfterRoutines);
    _world->FlushDestroyed();
    if (_scenes->HasPendingLoad()) {
        _screen.ApplyOrientation();
        _camera.aspect = static_cast<float>(_screen.Width()) / static_cast<float>(std::max(1, _screen.Height()));
        _routines.SetTime(_frameNow, _frame);
        _scenes->ApplyPendingLoad();
        _world->RunStarts();
    }
    RunPhase(FramePhase::Render);
}

void Runtime::RunFrame() {
    StepTime();
    _routines.SetTime(_frameNow, _frame);
    RunFrameBody();
}

void Runtime::AdvanceSeconds(double seconds) {
    const std::int64_t target = _frameNow + SecondsToMicros(seconds);
    while (_frameNow < target && !_quit) RunFrame();
}

void Runtime::RunFrameAtNextDue(std::int64_t maxMicros) {
    if (!_virtual) {
        RunFrame();
        return;
    }
    const std::int64_t frame = FrameMicros();
    std::int64_t due = _routines.NextDueMicros(frame);
    if (due < 0) due = _frameNow + maxMicros;
    due = std::clamp(due, _frameNow + 1, _frameNow + std::max<std::int64_t>(maxMicros, 1));
    const std::int64_t before = _frameNow;
    _virtual->Set(due);
    _frameNow = due;
    _deltaTime = static_cast<float>(_frameNow - before) / 1e6f;
    ++_frame;
    _routines.SetTime(_frameNow, _frame);
    RunFrameBody();
}

bool Runtime::LoadSceneNow(std::string_view name) {
    _screen.ApplyOrientation();
    _camera.aspect = static_cast<float>(_screen.Width()) / static_cast<float>(std::max(1, _screen.Height()));
    _routines.SetTime(_frameNow, _frame);
    return _scenes->LoadSceneNow(name);
}

Runtime::HookId Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    HookId id = _nextHook++;
    _hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Runtime::RemoveFrameHook(HookId id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.id == id; });
}

}  // namespace platform
