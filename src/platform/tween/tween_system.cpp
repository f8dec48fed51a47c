#include "platform/tween/tween_system.hpp"

#include <algorithm>

#include "platform/runtime/per_runtime_system.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"

namespace platform {

TweenSystem& TweenSystem::Current() {
    return PerRuntimeSystem<TweenSystem>::For(
        Runtime::Current(), FramePhase::AfterUpdate,
        [](Runtime& runtime) { return std::shared_ptr<TweenSystem>(new TweenSystem(runtime)); },
        [](TweenSystem& system) { system.Tick(system._runtime->NowMicros(), system._runtime->AmbientNowMicros()); });
}

TweenSystem::TweenSystem(Runtime& runtime) : _runtime(&runtime) {}

TweenSystem::~TweenSystem() {
    // The runtime is going: no callback runs any more.
    for (auto& t : _tweens) t->Kill(true);
}

void TweenSystem::Adopt(std::shared_ptr<detail::TweenCore> tween) {
    tween->lastNow = _runtime->NowMicros();
    // What an ambient routine starts is decoration too.
    if (_runtime->Routines().ResumingAmbient() && !tween->ambient) tween->ambient = true;
    _tweens.push_back(std::move(tween));
}

void TweenSystem::Tick(std::int64_t nowMicros, std::int64_t ambientNowMicros) {
    // Tweens made during the pass wait for the next one; index, since the
    // vector may grow under the walk.
    const std::size_t count = _tweens.size();
    _ticking = true;
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        tween->Tick(tween->Ambient() ? ambientNowMicros : nowMicros);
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
