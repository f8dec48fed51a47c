#pragma once
// A leaf tween: moves one value from where it is when the tween starts to an
// end value, through a getter and a setter. The factories in tween.hpp build
// these with getters and setters bound to an object through a weak handle.

#include <functional>
#include <utility>

#include "platform/tween/tween_core.hpp"
#include "platform/scene/rect_transform.hpp"

namespace platform::detail {

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

template <typename T>
class Tweener final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the end value once the start is known (rotation the short way round).
    using EndAdjust = std::function<T(T start, T end)>;

    Tweener(Getter getter, Setter setter, T end) : _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

    void SetEndAdjust(EndAdjust adjust) { _adjust = std::move(adjust); }
    T StartValue() const { return _start; }
    T EndValue() const { return _end; }

protected:
    bool Startup() override {
        if (!target.Alive()) return false;
        _start = _getter();
        if (_adjust) _end = _adjust(_start, _end);
        return true;
    }

    bool Render(std::int64_t loopTime, std::int64_t loopIndex, Mode) override {
        if (!target.Alive()) return false;
        const float p = Progress(loopTime, loopIndex);
        // Exact at both ends, whatever the rounding in between.
        _setter(p == 0.0f ? _start : (p == 1.0f ? _end : Lerp(_start, _end, p)));
        return true;
    }

private:
    Getter _getter;
    Setter _setter;
    EndAdjust _adjust;
    T _start{};
    T _end;
};

}  // namespace platform::detail
