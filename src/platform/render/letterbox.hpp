#pragma once
// The area the game draws in: the largest 9:16 or 16:9 rectangle that fits,
// centred, in whole pixels; by default the shape follows the output's.

#include <algorithm>
#include <cmath>

#include "platform/render/rect.hpp"

namespace platform {

// With `portrait` given the stage keeps that shape whatever the output's
// (a portrait game in fullscreen on a landscape monitor is pillarboxed).
inline Rect LetterboxViewport(int width, int height, bool portrait) {
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    const float aspect = portrait ? 9.0f / 16.0f : 16.0f / 9.0f;
    float vw = w, vh = std::round(w / aspect);
    if (vh > h) {
        vh = h;
        vw = std::round(h * aspect);
    }
    return {std::floor((w - vw) * 0.5f), std::floor((h - vh) * 0.5f), vw, vh};
}

inline Rect LetterboxViewport(int width, int height) { return LetterboxViewport(width, height, width <= height); }

}  // namespace platform
