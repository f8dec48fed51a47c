#pragma once
// The state behind every tween handle: one timeline with a delay, loops and
// callbacks. A leaf (Tweener) renders a value along it; a sequence renders
// the tweens placed on it. The TweenSystem owns the root tweens; a sequence
// owns the tweens placed in it. Handles only observe (weak pointers), so a
// killed tween is gone for its handles too.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/handle.hpp"
#include "platform/tween/ease.hpp"

namespace platform {

enum class LoopType { Restart, Yoyo };

namespace detail {

// A weak binding to the object (or component) a tween belongs to.
struct TweenLink {
    WeakRef<SceneObject> object;
    WeakRef<Component> component;
    bool set = false;

    bool Alive() const;
    std::string Name() const;  // for the guard's log line
};

class TweenCore {
public:
    using Callback = std::function<void()>;
    static constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings (before the tween starts; loops and ease may change later).
    std::int64_t duration = 0;  // one loop, microseconds
    std::int64_t delay = 0;
    int loops = 1;              // -1: without end
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool autoKill = true;
    // Decoration moving with the ambient clock (see
    // RoutineScheduler::SetAmbientFrameRate); unset: a tween without end is,
    // others are not, unless an ambient routine made them.
    std::optional<bool> ambient;
    TweenLink target;  // the object a leaf moves (set by the factories)
    TweenLink link;    // an extra lifetime binding (SetLink)
    Callback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    TweenCore* parent = nullptr;  // the sequence holding this tween (it owns it)
    bool playing = true;          // tweens play as soon as they are made
    bool killed = false;
    bool startupDone = false;
    bool playedOnce = false;
    bool complete = false;
    bool inert = false;           // nested tween whose target is gone: renders nothing
    std::int64_t delayElapsed = 0;
    std::int64_t position = 0;    // time along all loops, 0 ... FullDuration()
    std::int64_t lastNow = 0;     // root tweens: the frame time of the last tick

    bool Infinite() const { return loops < 0; }
    bool Ambient() const { return ambient.value_or(Infinite()); }
    int LoopCount() const { return loops < 0 ? -1 : (loops == 0 ? 1 : loops); }
    std::int64_t FullDuration() const;
    std::int64_t CompletedLoops() const;
    bool Nested() const { return parent != nullptr; }
    std::string DebugName() const;

    // How a move along the timeline reports itself: Update fires every
    // callback (the first one starts the tween), Jump fires the update and
    // completion callbacks only (Complete, a sequence scrubbing), Quiet fires
    // nothing (rewinds).
    enum class Mode { Update, Jump, Quiet };

    // Moves to a time along all loops. Returns false when the tween was killed
    // on the way (by a callback or because its target is gone).
    bool Goto(std::int64_t to, Mode mode);

    // Root control, from the handles and the system.
    void Tick(std::int64_t now);
    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill(bool quiet);

    // Bumped by every move along the timeline (a walk notices a callback's jump).
    std::uint64_t Generation() const { return _generation; }

    // Runs a callback inside the guard. Returns false when the tween is dead afterwards.
    bool Call(const Callback& callback);

protected:
    TweenCore() = default;

    // Captures start values. False when the target is gone.
    virtual bool Startup() = 0;
    // Renders time `loopTime` (0 ... duration) of loop number `loopIndex`.
    // False when the target is gone.
    virtual bool Render(std::int64_t loopTime, std::int64_t loopIndex, Mode mode) = 0;
    // A rewind to the very beginning (restart, a sequence's new loop).
    virtual void OnRewind() {}
    // Killing a sequence kills the tweens in it.
    virtual void KillChildren(bool /*quiet*/) {}

    // Normalised, eased progress of a loop (yoyo loops run backwards on odd passes).
    float Progress(std::int64_t loopTime, std::int64_t loopIndex) const;
    bool LoopRunsBackwards(std::int64_t loopIndex) const {
        return loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    }

private:
    bool RenderAt(std::int64_t pos, Mode mode);
    std::int64_t LoopIndexAt(std::int64_t pos) const;
    std::int64_t LoopTimeAt(std::int64_t pos) const;
    bool Fail();  // target gone: a root dies quietly, a nested tween goes inert

    std::uint64_t _generation = 0;   // bumped by every move, so a walk sees a callback's jump
    std::optional<int> _savedLoops;  // the loop setting while Complete holds an endless tween
};

}  // namespace detail
}  // namespace platform
