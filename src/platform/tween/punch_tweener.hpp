#pragma once
// A punch: the value is knocked towards an offset and springs back to where
// it started through a few shrinking swings (vibrato swings per second, each
// one elasticity times as far back as it went forth), ending exactly at the
// start.

#include <functional>
#include <vector>

#include "platform/tween/tween_core.hpp"
#include "platform/scene/rect_transform.hpp"

namespace platform::detail {

class PunchTweener final : public TweenCore {
public:
    using Getter = std::function<Vec2()>;
    using Setter = std::function<void(Vec2)>;

    PunchTweener(Getter getter, Setter setter, Vec2 punch, int vibrato, float elasticity, bool snapping);

protected:
    bool Startup() override;
    bool Render(std::int64_t loopTime, std::int64_t loopIndex, Mode mode) override;

private:
    struct Swing {
        std::int64_t end;  // time along the loop at which the swing ends
        Vec2 offset;       // where it ends, relative to the start
    };
    void BuildSwings();

    Getter _getter;
    Setter _setter;
    Vec2 _punch;
    int _vibrato;
    float _elasticity;
    bool _snapping;
    Vec2 _start{};
    std::vector<Swing> _swings;
};

}  // namespace platform::detail
