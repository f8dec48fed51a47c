#include "ui/menu/logo_breath.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/tween/ease.hpp"

namespace sv {

void LogoBreath::OnEnable() {
    _tween.Kill();
    Object().Transform().localScale = {1.0f, 1.0f};
    _tween = platform::Tween::Scale(Object(), kSwell, kHalfBreath)
                 .SetEase(platform::Ease::InOutSine)
                 .SetLoops(-1, platform::LoopType::Yoyo);
}

void LogoBreath::OnDisable() {
    _tween.Kill();
    Object().Transform().localScale = {1.0f, 1.0f};
}

}  // namespace sv
