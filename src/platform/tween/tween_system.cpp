#include "platform/tween/tween_system.hpp"

#include <algorithm>

#include "platform/app/runtime.hpp"
#include "platform/scene/scene_object.hpp"

namespace platform {
namespace {

// One system per live runtime. The runtime's hook holds the only strong
// reference, so the system goes with the runtime and a later runtime at the
// same address never finds a stale one.
struct SystemEntry {
    const Runtime* runtime;
    std::weak_ptr<TweenSystem> system;
};
std::vector<SystemEntry>& Systems() {
    static std::vector<SystemEntry> systems;
    return systems;
}

}  // namespace

TweenSystem& TweenSystem::Current() {
    Runtime& runtime = Runtime::Current();
    auto& systems = Systems();
    std::erase_if(systems, [](const SystemEntry& e) { return e.system.expired(); });
    for (const SystemEntry& e : systems) {
        if (e.runtime == &runtime) {
            if (auto system = e.system.lock()) return *system;
        }
    }
    std::shared_ptr<TweenSystem> system(new TweenSystem(runtime));
    runtime.AddFrameHook(FramePhase::AfterUpdate, [system] { system->Tick(system->_runtime->NowMicros()); });
    systems.push_back({&runtime, system});
    return *system;
}

TweenSystem::TweenSystem(Runtime& runtime) : _runtime(&runtime) {}

TweenSystem::~TweenSystem() {
    // The runtime is going: no callback runs any more.
    for (auto& t : _tweens) t->Kill(true);
}

void TweenSystem::Adopt(std::shared_ptr<detail::TweenCore> tween) {
    tween->lastNow = _runtime->NowMicros();
    _tweens.push_back(std::move(tween));
}

void TweenSystem::Tick(std::int64_t nowMicros) {
    // Tweens made during the pass wait for the next one; index, since the
    // vector may grow under the walk.
    const std::size_t count = _tweens.size();
    _ticking = true;
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        tween->Tick(nowMicros);
    }
    _ticking = false;
    Compact();
}

void TweenSystem::Compact() {
    if (_ticking) return;  // the pass compacts when it ends
    std::erase_if(_tweens, [](const std::shared_ptr<detail::TweenCore>& t) { return t->killed || t->Nested(); });
}

std::size_t TweenSystem::Count() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) {
        return !t->killed && !t->Nested();
    }));
}

void TweenSystem::KillAll(bool complete) {
    auto snapshot = _tweens;
    for (auto& t : snapshot) {
        if (t->Nested()) continue;
        if (complete) t->Complete();
        t->Kill(false);
    }
    Compact();
}

int TweenSystem::KillTweensOf(const SceneObject& object, bool complete) {
    const HandleId id = object.Handle();
    auto snapshot = _tweens;
    int killed = 0;
    for (auto& t : snapshot) {
        if (t->killed || t->Nested()) continue;
        if (t->target.object.Id() != id && t->link.object.Id() != id) continue;
        if (complete) t->Complete();
        t->Kill(false);
        ++killed;
    }
    Compact();
    return killed;
}

}  // namespace platform
