#pragma once
// The timeline of a sequence: tweens and callbacks placed at times along one
// loop. The sequence owns the tweens placed in it; it starts each one when
// its time comes, so a tween placed after another starts from where the
// first one left the value.

#include <memory>
#include <vector>

#include "platform/tween/tween_core.hpp"

namespace platform::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Building; refused (false) once the sequence has started or for a tween
    // that is dead, already started or already in a sequence.
    bool CanAdd(const TweenCore* tween, const char* what) const;
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(std::int64_t at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(std::int64_t interval);
    void PrependInterval(std::int64_t interval);
    void AppendCallback(Callback callback);
    void InsertCallback(std::int64_t at, Callback callback);

protected:
    bool Startup() override { return true; }
    bool Render(std::int64_t loopTime, std::int64_t loopIndex, Mode mode) override;
    void OnRewind() override;
    void KillChildren(bool quiet) override;

private:
    struct Element {
        std::shared_ptr<TweenCore> tween;  // or a callback
        Callback callback;
        std::int64_t start = 0;
        std::int64_t length = 0;
        bool fired = false;
    };
    void Place(Element element);
    void RewindChildren();
    bool RenderChildren(std::int64_t from, std::int64_t to, Mode mode);

    std::vector<Element> _elements;  // by start time, then in the order they were added
    std::int64_t _lastInsert = 0;    // where the last tween went (Join puts the next one there)
    std::int64_t _renderedLoop = 0;
    std::int64_t _renderedTime = 0;
};

}  // namespace platform::detail
