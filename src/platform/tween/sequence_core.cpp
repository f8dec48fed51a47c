#include "platform/tween/sequence_core.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/log.hpp"

namespace platform::detail {

bool SequenceCore::CanAdd(const TweenCore* tween, const char* what) const {
    if (killed) return false;
    if (startupDone) {
        log::Warning(std::string("Sequence: cannot ") + what + " once the sequence has started");
        return false;
    }
    if (!tween) return true;
    if (tween == this || tween->killed || tween->Nested() || tween->startupDone) {
        log::Warning(std::string("Sequence: cannot ") + what +
                     " a tween that is dead, already playing or already in a sequence");
        return false;
    }
    return true;
}

void SequenceCore::Place(Element element) {
    if (element.tween) {
        TweenCore& t = *element.tween;
        if (t.Infinite()) {
            log::Warning("Sequence: a tween without end placed in a sequence plays its loop once");
            t.loops = 1;
        }
        // The tween's own delay becomes part of the timeline.
        element.start += t.delay;
        t.delay = 0;
        t.delayElapsed = 0;
        t.playing = true;
        t.parent = this;
        element.length = t.FullDuration();
    }
    duration = std::max(duration, element.start + element.length);
    auto at = std::upper_bound(_elements.begin(), _elements.end(), element.start,
                               [](std::int64_t start, const Element& e) { return start < e.start; });
    _elements.insert(at, std::move(element));
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (!CanAdd(tween.get(), "append")) return;
    _lastInsert = duration;
    Place({std::move(tween), {}, duration});
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (!CanAdd(tween.get(), "join")) return;
    Place({std::move(tween), {}, _lastInsert});
}

void SequenceCore::Insert(std::int64_t at, std::shared_ptr<TweenCore> tween) {
    if (!CanAdd(tween.get(), "insert")) return;
    _lastInsert = std::max<std::int64_t>(0, at);
    Place({std::move(tween), {}, _lastInsert});
}

void SequenceCore::AppendInterval(std::int64_t interval) {
    if (!CanAdd(nullptr, "append an interval to")) return;
    duration += std::max<std::int64_t>(0, interval);
}

void SequenceCore::PrependInterval(std::int64_t interval) {
    if (!CanAdd(nullptr, "prepend an interval to")) return;
    interval = std::max<std::int64_t>(0, interval);
    for (Element& e : _elements) e.start += interval;
    _lastInsert += interval;
    duration += interval;
}

void SequenceCore::AppendCallback(Callback callback) {
    if (!CanAdd(nullptr, "append a callback to")) return;
    Place({nullptr, std::move(callback), duration});
}

void SequenceCore::InsertCallback(std::int64_t at, Callback callback) {
    if (!CanAdd(nullptr, "insert a callback in")) return;
    Place({nullptr, std::move(callback), std::max<std::int64_t>(0, at)});
}

bool SequenceCore::Render(std::int64_t loopTime, std::int64_t loopIndex, Mode mode) {
    std::int64_t time = LoopRunsBackwards(loopIndex) ? duration - loopTime : loopTime;
    if (ease != Ease::Linear && duration > 0) {
        const float p = EaseValue(ease, static_cast<float>(static_cast<double>(time) / static_cast<double>(duration)),
                                  overshoot);
        time = std::clamp<std::int64_t>(std::llround(static_cast<double>(p) * static_cast<double>(duration)), 0,
                                        duration);
    }
    if (loopIndex != _renderedLoop) {
        // A restart loop begins again from the start values of every tween in it.
        if (loopIndex > _renderedLoop && loopType == LoopType::Restart) RewindChildren();
        _renderedLoop = loopIndex;
    }
    RenderChildren(_renderedTime, time, mode);
    return true;
}

bool SequenceCore::RenderChildren(std::int64_t from, std::int64_t to, Mode mode) {
    _renderedTime = to;
    // Walk by index: a callback cannot add elements (the sequence has started),
    // but it may kill or rewind this sequence, which ends the walk.
    const std::size_t count = _elements.size();
    const std::uint64_t generation = Generation();
    auto interrupted = [&] { return killed || Generation() != generation; };
    if (to >= from) {
        for (std::size_t i = 0; i < count; ++i) {
            Element& e = _elements[i];
            if (to < e.start) break;
            if (!e.tween) {
                if (!e.fired) {
                    e.fired = true;
                    if (mode != Mode::Quiet) Call(e.callback);
                    if (interrupted()) return false;
                }
                continue;
            }
            TweenCore& t = *e.tween;
            const std::int64_t local = std::min(to - e.start, e.length);
            if (t.complete && local == e.length) continue;  // done earlier this loop
            t.Goto(local, mode);
            if (interrupted()) return false;
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            Element& e = _elements[i];
            if (!e.tween) {
                if (e.fired && to < e.start) {
                    e.fired = false;
                    if (mode != Mode::Quiet) Call(e.callback);
                    if (interrupted()) return false;
                }
                continue;
            }
            TweenCore& t = *e.tween;
            if (!t.startupDone) continue;
            const std::int64_t local = std::clamp<std::int64_t>(to - e.start, 0, e.length);
            if (t.position == local) continue;
            t.Goto(local, mode == Mode::Update ? Mode::Jump : mode);
            if (interrupted()) return false;
        }
    }
    return true;
}

void SequenceCore::RewindChildren() {
    for (std::size_t i = _elements.size(); i-- > 0;) {
        Element& e = _elements[i];
        e.fired = false;
        if (e.tween) e.tween->Rewind();
    }
    _renderedTime = 0;
}

void SequenceCore::OnRewind() {
    RewindChildren();
    _renderedLoop = 0;
}

void SequenceCore::KillChildren(bool quiet) {
    for (Element& e : _elements) {
        if (e.tween) e.tween->Kill(quiet);
    }
}

}  // namespace platform::detail
