#include "platform/tween/punch_tweener.hpp"

#include "platform/tween/tweener.hpp"

#include <algorithm>
#include <cmath>

namespace platform::detail {

namespace {
float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 WithLength(Vec2 v, float length) {
    const float l = Length(v);
    return l > 0.0f ? v * (length / l) : Vec2{};
}
}  // namespace

PunchTweener::PunchTweener(Getter getter, Setter setter, Vec2 punch, int vibrato, float elasticity, bool snapping)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _vibrato(std::max(vibrato, 0)),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)),
      _snapping(snapping) {}

void PunchTweener::BuildSwings() {
    _swings.clear();
    const double seconds = static_cast<double>(duration) / 1e6;
    const int count = std::max(2, static_cast<int>(_vibrato * seconds));
    // Swing i lasts in proportion to i + 1: the spring slows as it settles.
    const double weightSum = count * (count + 1) / 2.0;
    const float strength = Length(_punch);
    const float decay = strength / static_cast<float>(count);
    float current = strength;
    double elapsed = 0.0;
    for (int i = 0; i < count; ++i) {
        elapsed += (i + 1) / weightSum;
        Vec2 offset{};
        if (i == count - 1) {
            offset = {};  // back at the start
        } else if (i == 0) {
            offset = _punch;
        } else if (i % 2 == 1) {
            offset = WithLength(_punch, std::min(current, strength * _elasticity)) * -1.0f;
        } else {
            offset = WithLength(_punch, current);
        }
        if (i < count - 1) current -= decay;
        const std::int64_t end =
            i == count - 1 ? duration : static_cast<std::int64_t>(std::llround(elapsed * static_cast<double>(duration)));
        _swings.push_back({end, offset});
    }
}

bool PunchTweener::Startup() {
    if (!target.Alive()) return false;
    _start = _getter();
    BuildSwings();
    return true;
}

bool PunchTweener::Render(std::int64_t loopTime, std::int64_t loopIndex, Mode) {
    if (!target.Alive()) return false;
    if (LoopRunsBackwards(loopIndex)) loopTime = duration - loopTime;
    Vec2 value = _start;
    if (loopTime >= duration || _swings.empty()) {
        value = _start;
    } else {
        std::int64_t begin = 0;
        Vec2 from{};
        for (const Swing& s : _swings) {
            if (loopTime <= s.end) {
                const std::int64_t span = s.end - begin;
                const float t = span > 0 ? static_cast<float>(loopTime - begin) / static_cast<float>(span) : 1.0f;
                const float p = EaseValue(ease, t, overshoot);
                value = _start + Lerp(from, s.offset, p);
                break;
            }
            begin = s.end;
            from = s.offset;
        }
    }
    if (_snapping) value = {std::round(value.x), std::round(value.y)};
    _setter(value);
    return true;
}

}  // namespace platform::detail
