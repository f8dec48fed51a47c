#pragma once
// How a sprite drawn with capped ends is rasterised: once at its own
// proportions for the drawn height, its two caps copied as they are and its
// middle stretched, so a plate of a new width needs no new raster. Shared by
// the renderer that draws it and the frame signature that lists the rasters
// a frame needs (to be made side by side before it is drawn).

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/renderer.hpp"

namespace platform {

struct CappedRaster {
    int width = 0, height = 0;  // the raster's pixels
    int cap = 0;                // each cap's width in the raster
    float capDrawn = 0.0f;      // and on the output
};

// Nothing where the sprite is drawn as a whole instead (no natural size,
// turned or mirrored, no cap, or caps that would not leave a middle).
inline std::optional<CappedRaster> CappedRasterOf(const std::optional<Vec2>& native, const Placement& where,
                                                  Vec2 rasterSize, float cap) {
    const bool turned = std::fabs(where.rotation) >= 0.01f || where.flipX;
    if (!native || !(native->y > 0) || turned || !(cap > 0)) return std::nullopt;
    const float k = rasterSize.y / native->y;
    CappedRaster r;
    r.height = std::clamp(static_cast<int>(std::lround(rasterSize.y)), 1, 4096);
    r.width = std::clamp(static_cast<int>(std::lround(native->x * k)), 1, 4096);
    r.cap = static_cast<int>(std::lround(cap * k));
    r.capDrawn = static_cast<float>(r.cap) * (where.size.y / static_cast<float>(r.height));
    if (r.cap <= 0 || 2 * r.cap >= r.width || where.size.x <= 2 * r.capDrawn) return std::nullopt;
    return r;
}

}  // namespace platform
