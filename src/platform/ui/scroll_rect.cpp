#include "platform/ui/scroll_rect.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {

float ScrollRect::Range(int axis) const {
    const SceneObject* c = content.Get();
    if (!c) return 0.0f;
    const float view = RectGeometry::Size(Object())[axis];
    const float size = RectGeometry::Size(*c)[axis];
    return std::max(0.0f, size - view);
}

void ScrollRect::Clamp() {
    SceneObject* c = content.Get();
    if (!c) return;
    RectTransform& t = c->Transform();
    // Top-anchored content moves up (positive y) to show what is below.
    t.anchoredPosition.y = vertical ? std::clamp(t.anchoredPosition.y, 0.0f, Range(1)) : t.anchoredPosition.y;
    t.anchoredPosition.x = horizontal ? std::clamp(t.anchoredPosition.x, -Range(0), 0.0f) : t.anchoredPosition.x;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const SceneObject* c = content.Get();
    const float range = Range(axis);
    if (!c || range <= 0) return 0.0f;
    const float p = c->Transform().anchoredPosition[axis];
    return axis == 1 ? p / range : -p / range;
}

void ScrollRect::SetNormalizedPosition(float t, int axis) {
    SceneObject* c = content.Get();
    if (!c) return;
    const float range = Range(axis);
    t = std::clamp(t, 0.0f, 1.0f);
    c->Transform().anchoredPosition[axis] = axis == 1 ? t * range : -t * range;
}

void ScrollRect::ScrollBy(Vec2 units) {
    SceneObject* c = content.Get();
    if (!c) return;
    if (horizontal) c->Transform().anchoredPosition.x += units.x;
    if (vertical) c->Transform().anchoredPosition.y += units.y;
    Clamp();
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {}

void ScrollRect::OnDrag(const PointerEventData& e) {
    const Canvas* canvas = RectGeometry::CanvasOf(Object());
    const float pointsToUnits = canvas ? canvas->PixelsPerPoint() / canvas->ScaleFactor() : 1.0f;
    // Screen y runs down, canvas y up: dragging up shows what is below.
    ScrollBy({e.delta.x * pointsToUnits, -e.delta.y * pointsToUnits});
}

void ScrollRect::OnEndDrag(const PointerEventData&) { Clamp(); }

void ScrollRect::OnScroll(const PointerEventData& e) {
    ScrollBy({-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity});
}

}  // namespace platform
