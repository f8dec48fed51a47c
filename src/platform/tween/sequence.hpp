#pragma once
// A sequence: tweens and callbacks placed on one timeline, played, looped
// and killed as one.
//
//   auto seq = Sequence::Create();
//   seq.Append(Tween::Scale(dialog, 1.0f, 0.8f).SetEase(Ease::OutBack))
//      .Join(Tween::Fade(group, 1.0f, 0.8f))
//      .AppendInterval(0.5f)
//      .AppendCallback([this] { Shown(); });
//
// Tweens are placed while the sequence is being built (before its first
// frame); a tween placed in it belongs to it from then on. Sequences ease
// linearly unless told otherwise.

#include "platform/tween/tween.hpp"

namespace platform {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const TweenHandleBase& tween);
    // At the same time as the tween placed last.
    Sequence& Join(const TweenHandleBase& tween);
    // At a time along the timeline.
    Sequence& Insert(float atSeconds, const TweenHandleBase& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything placed so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

private:
    using TweenHandle<Sequence>::TweenHandle;
};

}  // namespace platform
