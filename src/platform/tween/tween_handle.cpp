#include "platform/tween/tween_handle.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"

namespace platform {

detail::TweenCore* TweenHandleBase::Settable() const {
    auto core = _core.lock();
    if (!core || core->killed) return nullptr;
    return core.get();  // the system or the sequence keeps it alive
}

std::shared_ptr<detail::TweenCore> TweenHandleBase::Controllable() const {
    auto core = _core.lock();
    if (!core || core->killed) return nullptr;
    if (core->Nested()) {
        log::Warning("Tween: a tween inside a sequence is played and stopped through its sequence");
        return nullptr;
    }
    return core;
}

void TweenHandleBase::SetLinkTo(SceneObject& object) {
    if (auto* c = Settable()) {
        c->link.object = WeakRef<SceneObject>(object);
        c->link.component.Reset();
        c->link.set = true;
    }
}

void TweenHandleBase::SetLinkTo(Component& component) {
    if (auto* c = Settable()) {
        c->link.component = WeakRef<Component>(component);
        c->link.object.Reset();
        c->link.set = true;
    }
}

bool TweenHandleBase::IsActive() const { return Settable() != nullptr; }

bool TweenHandleBase::IsPlaying() const {
    auto* c = Settable();
    return c && c->playing && !c->complete;
}

bool TweenHandleBase::IsComplete() const {
    auto* c = Settable();
    return c && c->complete;
}

float TweenHandleBase::Duration(bool includeLoops) const {
    auto* c = Settable();
    if (!c) return 0.0f;
    if (!includeLoops) return static_cast<float>(static_cast<double>(c->duration) / 1e6);
    if (c->Infinite()) return -1.0f;
    return static_cast<float>(static_cast<double>(c->FullDuration()) / 1e6);
}

float TweenHandleBase::Elapsed(bool includeLoops) const {
    auto* c = Settable();
    if (!c) return 0.0f;
    std::int64_t t = c->position;
    if (!includeLoops && c->duration > 0) {
        t = (!c->Infinite() && t >= c->FullDuration()) ? c->duration : t % c->duration;
    }
    return static_cast<float>(static_cast<double>(t) / 1e6);
}

int TweenHandleBase::CompletedLoops() const {
    auto* c = Settable();
    return c ? static_cast<int>(c->CompletedLoops()) : 0;
}

void TweenHandleBase::Play() {
    if (auto c = Controllable()) c->Play();
}

void TweenHandleBase::Pause() {
    if (auto c = Controllable()) c->Pause();
}

void TweenHandleBase::TogglePause() {
    if (auto c = Controllable()) {
        if (c->playing) {
            c->Pause();
        } else {
            c->Play();
        }
    }
}

void TweenHandleBase::Restart() {
    if (auto c = Controllable()) c->Restart();
}

void TweenHandleBase::Complete() {
    if (auto c = Controllable()) c->Complete();
}

void TweenHandleBase::Kill(bool complete) {
    auto c = Controllable();
    if (!c) return;
    if (complete) c->Complete();
    c->Kill(false);
}

}  // namespace platform
