#pragma once
// Every scene object's placement: anchors, pivot, anchored position, size,
// scale and rotation, as in any anchor-based UI. Values are in canvas units;
// the canvas's y axis points up and its origin is the bottom-left corner, so
// anchor (0, 0) is a parent's bottom-left and (1, 1) its top-right.
// RectGeometry (rect_geometry.hpp) turns these into rectangles.

#include "platform/geometry/vec2.hpp"

namespace platform {

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees, counter-clockwise; may go beyond 360
    Vec2 localPosition{0.0f, 0.0f};  // world-space offset for objects outside a canvas

    // Stretches the object over its whole parent (anchors 0..1, no margins).
    void Stretch() {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        anchoredPosition = {0.0f, 0.0f};
        sizeDelta = {0.0f, 0.0f};
    }
    // Anchors all four corners at one point of the parent.
    void Anchor(Vec2 at) {
        anchorMin = at;
        anchorMax = at;
    }
};

}  // namespace platform
