#include "platform/runtime/screen.hpp"

#include <algorithm>

namespace platform {

void Screen::ApplyOrientation() {
    if (!_orientationChosen) return;
    const bool wide = _width > _height;
    const bool wantWide = _orientation == ScreenOrientation::LandscapeLeft;
    if (wide == wantWide) return;
    const int longSide = std::max(_width, _height);
    const int shortSide = longSide * 9 / 16;
    if (wantWide) {
        SetSize(longSide, shortSide);
    } else {
        SetSize(shortSide, longSide);
    }
    if (onResize) onResize(_width, _height);
}

Vec2 Camera::ScreenToWorld(Vec2 p, int w, int h) const {
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect;
    const float nx = w > 0 ? p.x / static_cast<float>(w) : 0.5f;
    const float ny = h > 0 ? p.y / static_cast<float>(h) : 0.5f;
    return {(nx * 2.0f - 1.0f) * halfW, (1.0f - ny * 2.0f) * halfH};
}

Vec2 Camera::WorldToScreen(Vec2 p, int w, int h) const {
    const float halfH = orthographicSize;
    const float halfW = orthographicSize * aspect;
    const float nx = halfW != 0 ? (p.x / halfW + 1.0f) * 0.5f : 0.5f;
    const float ny = halfH != 0 ? (1.0f - p.y / halfH) * 0.5f : 0.5f;
    return {nx * static_cast<float>(w), ny * static_cast<float>(h)};
}

}  // namespace platform
