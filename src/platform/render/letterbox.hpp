#pragma once
// The area the game draws in: the largest 9:16 (on an output taller than
// wide) or 16:9 rectangle that fits, centred, in whole pixels.

#include <algorithm>
#include <cmath>

#include "platform/render/rect.hpp"

namespace platform {

inline Rect LetterboxViewport(int width, int height) {
    const float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
    const float aspect = w <= h ? 9.0f / 16.0f : 16.0f / 9.0f;
    float vw = w, vh = std::round(w / aspect);
    if (vh > h) {
        vh = h;
        vw = std::round(h * aspect);
    }
    return {std::floor((w - vw) * 0.5f), std::floor((h - vh) * 0.5f), vw, vh};
}

}  // namespace platform
