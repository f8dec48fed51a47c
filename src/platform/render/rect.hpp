#pragma once
// An axis-aligned rectangle: x, y is its minimum corner.

#include <algorithm>
#include <iterator>

#include "platform/geometry/vec2.hpp"

namespace platform {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    bool operator==(const Rect&) const = default;

    // The smallest rectangle holding every point given (a turned rectangle's
    // corners, say); nothing given, an empty one at the origin.
    template <typename Points>
    static Rect Bounding(const Points& points) {
        auto it = std::begin(points);
        if (it == std::end(points)) return {};
        float x0 = it->x, x1 = x0, y0 = it->y, y1 = y0;
        for (; it != std::end(points); ++it) {
            x0 = std::min(x0, it->x);
            x1 = std::max(x1, it->x);
            y0 = std::min(y0, it->y);
            y1 = std::max(y1, it->y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace platform
