#include "platform/tween/tween_core.hpp"

#include <algorithm>

#include "platform/scene/component.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace platform::detail {

bool TweenLink::Alive() const {
    if (!set) return true;
    // A component binding names what the tween works on; its object is kept
    // too (so the object's tweens can be found), but a tween of a removed
    // component ends even while the object lives on.
    if (component.Id().index != 0) return component.Alive();
    return object.Alive();
}

std::string TweenLink::Name() const {
    if (SceneObject* o = object.Get()) return o->Name();
    if (Component* c = component.Get()) return c->Name();
    return {};
}

std::int64_t TweenCore::FullDuration() const {
    if (duration <= 0) return 0;
    if (Infinite()) return kForever;
    return duration * LoopCount();
}

std::int64_t TweenCore::CompletedLoops() const {
    if (duration <= 0) return complete ? 1 : 0;
    if (!Infinite() && position >= FullDuration()) return LoopCount();
    return position / duration;
}

std::string TweenCore::DebugName() const {
    std::string name = target.Name();
    if (name.empty()) name = link.Name();
    return name.empty() ? std::string("Tween") : name;
}

std::int64_t TweenCore::LoopIndexAt(std::int64_t pos) const {
    if (duration <= 0) return 0;
    if (!Infinite() && pos >= FullDuration()) return LoopCount() - 1;
    return pos / duration;
}

std::int64_t TweenCore::LoopTimeAt(std::int64_t pos) const {
    if (duration <= 0) return 0;
    if (!Infinite() && pos >= FullDuration()) return duration;
    return pos % duration;
}

float TweenCore::Progress(std::int64_t loopTime, std::int64_t loopIndex) const {
    double t = duration > 0 ? static_cast<double>(loopTime) / static_cast<double>(duration) : (loopTime > 0 ? 1.0 : 0.0);
    if (LoopRunsBackwards(loopIndex)) t = 1.0 - t;
    return EaseValue(ease, static_cast<float>(t), overshoot);
}

bool TweenCore::Call(const Callback& callback) {
    if (!callback || killed) return !killed;
    Callback copy = callback;  // the callback may replace itself
    World::Guarded("tween callback", DebugName(), copy);
    return !killed;
}

bool TweenCore::Fail() {
    if (Nested()) {
        inert = true;  // the sequence goes on without it
        return true;
    }
    Kill(true);
    return false;
}

bool TweenCore::RenderAt(std::int64_t pos, Mode mode) {
    if (!Render(LoopTimeAt(pos), LoopIndexAt(pos), mode)) return Fail();
    return true;
}

bool TweenCore::Goto(std::int64_t to, Mode mode) {
    if (killed) return false;
    if (inert) return true;
    if (link.set && !link.Alive()) return Fail();
    const std::uint64_t generation = ++_generation;
    // A callback may restart, complete or kill this tween: stop walking then.
    auto interrupted = [&] { return killed || _generation != generation; };

    const std::int64_t full = FullDuration();
    to = std::clamp<std::int64_t>(to, 0, full);

    if (!startupDone) {
        if (mode == Mode::Quiet) {  // nothing was shown yet, so there is nothing to rewind
            position = to;
            return true;
        }
        startupDone = true;
        if (!Startup()) return Fail();
    }
    if (mode == Mode::Update && !playedOnce) {
        playedOnce = true;
        if (!Call(onStart) || interrupted()) return !killed;
        if (!Call(onPlay) || interrupted()) return !killed;
    }

    const std::int64_t from = position;
    position = to;

    if (mode == Mode::Quiet || to < from) {
        complete = complete && to >= full;
        if (!RenderAt(to, mode) || interrupted()) return !killed;
        if (mode != Mode::Quiet && !Call(onUpdate)) return false;
        return true;
    }

    if (duration <= 0) {  // an instant tween: its end is reached at once
        if (complete) return true;
        if (!Render(1, 0, mode)) return Fail();
        if (interrupted()) return !killed;
        complete = true;
        playing = false;
        if (!Call(onUpdate) || interrupted()) return !killed;
        if (!Call(onStepComplete) || interrupted()) return !killed;
        Call(onComplete);
        return !killed;
    }

    // Finish every loop whose end lies in (from, to].
    const int loopCount = LoopCount();
    for (std::int64_t k = from / duration;; ++k) {
        if (!Infinite() && k >= loopCount) break;
        if (k + 1 > kForever / duration) break;
        const std::int64_t end = (k + 1) * duration;
        if (end > to) break;
        if (end <= from) continue;
        const bool last = !Infinite() && k == loopCount - 1;
        if (!Render(duration, k, mode)) return Fail();
        if (interrupted()) return !killed;
        if (last) {
            complete = true;
            playing = false;
            if (!Call(onUpdate) || interrupted()) return !killed;
        }
        if (!Call(onStepComplete) || interrupted()) return !killed;
        if (last) {
            Call(onComplete);
            return !killed;
        }
    }
    if (to < full || Infinite()) {
        if (!RenderAt(to, mode) || interrupted()) return !killed;
        if (!Call(onUpdate)) return false;
    }
    return true;
}

void TweenCore::Tick(std::int64_t now) {
    std::int64_t dt = std::max<std::int64_t>(0, now - lastNow);
    lastNow = now;
    if (killed || !playing || complete || Nested()) return;
    if (link.set && !link.Alive()) {
        Kill(true);
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    const std::int64_t full = FullDuration();
    const std::int64_t to = full - position < dt ? full : position + dt;
    if (!Goto(to, Mode::Update)) return;
    if (complete && autoKill && !killed) Kill(false);
}

void TweenCore::Play() {
    if (killed || playing || complete) return;
    playing = true;
    if (playedOnce && delayElapsed >= delay) Call(onPlay);
}

void TweenCore::Pause() {
    if (killed || !playing || complete) return;
    playing = false;
    Call(onPause);
}

void TweenCore::Rewind() {
    if (killed) return;
    if (_savedLoops) {
        loops = *_savedLoops;
        _savedLoops.reset();
    }
    delayElapsed = 0;
    if (startupDone) Goto(0, Mode::Quiet);
    if (killed) return;
    ++_generation;
    position = 0;
    complete = false;
    inert = false;
    OnRewind();
}

void TweenCore::Restart() {
    if (killed) return;
    const bool wasPaused = !playing;
    Rewind();
    if (killed) return;
    playing = true;
    if (wasPaused && playedOnce && delay == 0) Call(onPlay);
}

void TweenCore::Complete() {
    if (killed || complete) return;
    delayElapsed = delay;
    if (Infinite() && duration > 0) {
        // A tween without end completes at the end of the loop it is in.
        _savedLoops = loops;
        const std::int64_t current = position / duration + 1;
        loops = static_cast<int>(std::min<std::int64_t>(current, std::numeric_limits<int>::max()));
    }
    if (!Goto(FullDuration(), Mode::Jump)) return;
    if (!Nested() && complete && autoKill && !killed) Kill(false);
}

void TweenCore::Kill(bool quiet) {
    if (killed) return;
    playing = false;
    killed = true;  // first, so a kill callback that kills again does nothing
    if (!quiet && onKill) {
        Callback callback = onKill;
        World::Guarded("tween callback", DebugName(), callback);
    }
    KillChildren(quiet);
}

}  // namespace platform::detail
