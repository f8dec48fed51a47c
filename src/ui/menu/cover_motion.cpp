#include "ui/menu/cover_motion.hpp"

namespace sv::cover_motion {

platform::Tween Spin(platform::SceneObject& target, float angle, float seconds) {
    return platform::Tween::Rotate(target, angle, seconds, platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Restart)
        .SetAutoKill(false);
}

platform::Tween Rock(platform::SceneObject& target, float angle, float seconds) {
    return platform::Tween::Rotate(target, angle, seconds, platform::RotateMode::Fast)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo)
        .SetAutoKill(false);
}

}  // namespace sv::cover_motion
