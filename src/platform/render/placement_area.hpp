#pragma once
// The output pixels a quad may touch: its turned box in whole pixels,
// widened by the pixel that smoothing may reach beyond its edge.

#include <algorithm>
#include <cmath>

#include "platform/render/rect.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

inline Rect TouchedArea(const Placement& p) {
    const float r = p.rotation * 3.14159265358979323846f / 180.0f;
    const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
    float hx = 0.5f * (std::fabs(p.size.x) * c + std::fabs(p.size.y) * s);
    float hy = 0.5f * (std::fabs(p.size.x) * s + std::fabs(p.size.y) * c);
    if (p.roundContent) {
        // However it is turned, the inscribed circle stays where it was.
        hx = std::min(hx, 0.5f * std::min(std::fabs(p.size.x), std::fabs(p.size.y)));
        hy = std::min(hy, hx);
    }
    const float x0 = std::floor(p.center.x - hx) - 1.0f, y0 = std::floor(p.center.y - hy) - 1.0f;
    const float x1 = std::ceil(p.center.x + hx) + 1.0f, y1 = std::ceil(p.center.y + hy) + 1.0f;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
