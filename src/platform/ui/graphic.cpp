#include "platform/ui/graphic.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.hpp"

namespace platform {

Color Graphic::FinalColor(float alpha) const {
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    const float a = std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(mul(color.a, transitionTint.a));
    return {mul(color.r, transitionTint.r), mul(color.g, transitionTint.g), mul(color.b, transitionTint.b),
            static_cast<std::uint8_t>(std::lround(a))};
}

Placement PlacementOf(const Affine2D& m, const Rect& r) {
    const Vec2 ex = m.ApplyVector({r.width, 0});
    const Vec2 ey = m.ApplyVector({0, r.height});
    Placement p;
    p.center = m.Apply(r.Center());
    p.size = {std::hypot(ex.x, ex.y), std::hypot(ey.x, ey.y)};
    p.rotation = std::atan2(ex.y, ex.x) * 180.0f / 3.14159265358979323846f;
    // Output pixels run y down, so an unmirrored transform has a negative determinant.
    p.flipX = m.Determinant() > 0;
    return p;
}

}  // namespace platform
