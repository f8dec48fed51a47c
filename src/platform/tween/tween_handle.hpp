#pragma once
// What every tween handle can do: settings in a fluent style, play control,
// queries. A handle only observes its tween: once the tween is killed (or its
// target is gone) every call does nothing and IsActive() is false. A tween
// placed in a sequence is controlled through the sequence.

#include <functional>
#include <memory>

#include "platform/tween/tween_core.hpp"

namespace platform {

class SceneObject;
class Component;

class TweenHandleBase {
public:
    using Callback = std::function<void()>;

    bool IsActive() const;       // exists and not killed
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop's length, or all loops' (-1 for a tween without end).
    float Duration(bool includeLoops = false) const;
    // Time along the current loop, or along all loops.
    float Elapsed(bool includeLoops = false) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    void Play();
    void Pause();
    void TogglePause();
    // Back to the start values (delay included) and playing.
    void Restart();
    // Jumps to the end (a tween without end: the end of its current loop) and
    // completes; killed afterwards when auto-kill is on.
    void Complete();
    // Kills the tween (and the tweens in a sequence); completes it first when asked.
    void Kill(bool complete = false);

    // The shared state (for sequences and tests).
    std::shared_ptr<detail::TweenCore> Core() const { return _core.lock(); }

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(const std::shared_ptr<detail::TweenCore>& core) : _core(core) {}

    detail::TweenCore* Settable() const;  // nullptr when dead
    // Held while a control runs: a callback may drop every other owner.
    std::shared_ptr<detail::TweenCore> Controllable() const;  // empty when dead or nested
    void SetLinkTo(SceneObject& object);
    void SetLinkTo(Component& component);

    std::weak_ptr<detail::TweenCore> _core;
};

template <typename Self>
class TweenHandle : public TweenHandleBase {
public:
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        if (auto* c = Settable()) {
            c->ease = ease;
            c->overshoot = overshoot;
        }
        return self();
    }
    Self& SetDelay(float seconds);
    // loops: 1 or more, or -1 without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (auto* c = Settable()) {
            c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c->loopType = type;
        }
        return self();
    }
    // Decoration: moves with the ambient clock, at the window's lower rate
    // for loops that run on their own (a tween without end is ambient unless
    // told otherwise; anything that follows input or must keep 60 frames a
    // second should not be).
    Self& SetAmbient(bool ambient = true) {
        if (auto* c = Settable()) c->ambient = ambient;
        return self();
    }
    // Off: the tween stays after it completes (Restart plays it again).
    Self& SetAutoKill(bool autoKill) {
        if (auto* c = Settable()) c->autoKill = autoKill;
        return self();
    }
    // Binds the tween to an object's lifetime: once it is gone the tween
    // dies quietly (no callbacks).
    Self& SetLink(SceneObject& object) {
        SetLinkTo(object);
        return self();
    }
    Self& SetLink(Component& component) {
        SetLinkTo(component);
        return self();
    }

    Self& OnStart(Callback fn) { return Set(&detail::TweenCore::onStart, std::move(fn)); }
    Self& OnPlay(Callback fn) { return Set(&detail::TweenCore::onPlay, std::move(fn)); }
    Self& OnPause(Callback fn) { return Set(&detail::TweenCore::onPause, std::move(fn)); }
    Self& OnUpdate(Callback fn) { return Set(&detail::TweenCore::onUpdate, std::move(fn)); }
    Self& OnStepComplete(Callback fn) { return Set(&detail::TweenCore::onStepComplete, std::move(fn)); }
    Self& OnComplete(Callback fn) { return Set(&detail::TweenCore::onComplete, std::move(fn)); }
    Self& OnKill(Callback fn) { return Set(&detail::TweenCore::onKill, std::move(fn)); }

protected:
    using TweenHandleBase::TweenHandleBase;

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& Set(Callback detail::TweenCore::*field, Callback fn) {
        if (auto* c = Settable()) c->*field = std::move(fn);
        return self();
    }
};

template <typename Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    if (auto* c = Settable()) {
        if (!c->startupDone && c->delayElapsed == 0) c->delay = seconds > 0 ? static_cast<std::int64_t>(seconds * 1e6 + 0.5) : 0;
    }
    return self();
}

}  // namespace platform
