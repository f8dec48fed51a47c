#include "ui/menu/logo_breath.hpp"

#include <cmath>

#include "platform/scene/scene_object.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace sv {

float LogoBreath::Rounded(float value, float pixelsAcross) {
    if (pixelsAcross <= 0.0f) return value;
    return 1.0f + std::round((value - 1.0f) * pixelsAcross) / pixelsAcross;
}

void LogoBreath::OnEnable() {
    _breath.Kill();
    SetScale(1.0f);
    _value = 1.0f;
    // How wide the logo is on the window now, at rest.
    const float width = platform::RectGeometry::Size(Object()).x;
    _pixelsAcross = std::abs(platform::RectGeometry::LocalToPixels(Object()).ApplyVector({width, 0.0f}).x);

    auto get = [this] { return _value; };
    auto set = [this](float v) {
        _value = v;
        SetScale(Rounded(v, _pixelsAcross));
    };
    _breath = platform::Sequence::Create();
    _breath.Append(platform::Tween::To(get, set, kSwell, kHalfBreath).SetEase(platform::Ease::InOutSine))
        .Append(platform::Tween::To(get, set, 1.0f, kHalfBreath).SetEase(platform::Ease::InOutSine))
        .AppendInterval(kRest)
        .SetLoops(-1)
        .SetLink(Object());
}

void LogoBreath::OnDisable() {
    _breath.Kill();
    _value = 1.0f;
    SetScale(1.0f);
}

void LogoBreath::SetScale(float scale) { Object().Transform().localScale = {scale, scale}; }

}  // namespace sv
