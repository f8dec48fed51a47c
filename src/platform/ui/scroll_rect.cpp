#include "platform/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {
namespace {

constexpr float kStopSpeed = 1.0f;  // canvas units per second: a glide slower than this ends

// Window points to canvas units for the view's canvas.
float PointsToUnits(const SceneObject& view) {
    const Canvas* canvas = RectGeometry::CanvasOf(view);
    return canvas ? canvas->PixelsPerPoint() / canvas->ScaleFactor() : 1.0f;
}

}  // namespace

const SceneObject& ScrollRect::View() const {
    if (const SceneObject* v = viewport.Get()) return *v;
    return Object();
}

Vec2 ScrollRect::Correction() const {
    const SceneObject* c = content.Get();
    if (!c) return {};
    const Rect view = RectGeometry::CanvasRect(View());
    const Rect r = RectGeometry::CanvasRect(*c);
    Vec2 out{};
    if (vertical) {
        if (r.height <= view.height || r.yMax() < view.yMax()) out.y = view.yMax() - r.yMax();  // a gap at the top
        else if (r.y > view.y) out.y = view.y - r.y;                                            // a gap at the bottom
    }
    if (horizontal) {
        if (r.width <= view.width || r.x > view.x) out.x = view.x - r.x;                       // a gap on the left
        else if (r.xMax() < view.xMax()) out.x = view.xMax() - r.xMax();                       // a gap on the right
    }
    return out;
}

void ScrollRect::MoveContent(Vec2 units) {
    SceneObject* c = content.Get();
    if (!c || (units.x == 0 && units.y == 0)) return;
    // Anchored positions live in the parent's space, which may be scaled.
    Vec2 local = units;
    if (const SceneObject* parent = c->Parent(); parent && RectGeometry::CanvasOf(*parent)) {
        bool ok = false;
        const Affine2D toParent = RectGeometry::LocalToCanvas(*parent).Inverse(&ok);
        if (!ok) return;
        local = toParent.ApplyVector(units);
    }
    c->Transform().anchoredPosition = c->Transform().anchoredPosition + local;
}

void ScrollRect::Clamp() {
    const Vec2 fix = Correction();
    MoveContent(fix);
    // An end stops the glide along that axis.
    if (fix.x != 0) _velocity.x = 0;
    if (fix.y != 0) _velocity.y = 0;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const SceneObject* c = content.Get();
    if (!c) return 0.0f;
    const Rect view = RectGeometry::CanvasRect(View());
    const Rect r = RectGeometry::CanvasRect(*c);
    const float range = axis == 1 ? r.height - view.height : r.width - view.width;
    if (range <= 0) return 0.0f;
    const float offset = axis == 1 ? r.yMax() - view.yMax() : view.x - r.x;
    return std::clamp(offset / range, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(float t, int axis) {
    SceneObject* c = content.Get();
    if (!c) return;
    const Rect view = RectGeometry::CanvasRect(View());
    const Rect r = RectGeometry::CanvasRect(*c);
    const float range = std::max(0.0f, axis == 1 ? r.height - view.height : r.width - view.width);
    const float want = std::clamp(t, 0.0f, 1.0f) * range;
    if (axis == 1) MoveContent({0.0f, (view.yMax() + want) - r.yMax()});
    else MoveContent({(view.x - want) - r.x, 0.0f});
    StopMovement();
    NotifyIfMoved();
}

void ScrollRect::ScrollBy(Vec2 units) {
    MoveContent({horizontal ? units.x : 0.0f, vertical ? units.y : 0.0f});
    Clamp();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Vec2 now{NormalizedPosition(0), NormalizedPosition(1)};
    if (now == _lastNotified) return;
    const bool first = _lastNotified.x < 0;
    _lastNotified = now;
    if (!first) onValueChanged.Invoke(now);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    _dragging = true;
    _dragMoved = {};
    StopMovement();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    const float k = PointsToUnits(Object());
    // Screen y runs down, canvas y up: dragging up shows what is below.
    const Vec2 units{horizontal ? e.delta.x * k : 0.0f, vertical ? -e.delta.y * k : 0.0f};
    const Rect before = content.Get() ? RectGeometry::CanvasRect(*content.Get()) : Rect{};
    ScrollBy(units);
    if (const SceneObject* c = content.Get()) {
        const Rect after = RectGeometry::CanvasRect(*c);
        _dragMoved = _dragMoved + Vec2{after.x - before.x, after.y - before.y};
    }
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    _dragging = false;
    if (!inertia) StopMovement();
    Clamp();
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    StopMovement();
    ScrollBy({-e.scrollDelta.x * scrollSensitivity, -e.scrollDelta.y * scrollSensitivity});
}

bool ScrollRect::AcceptsDrag(Vec2 m) const {
    if (horizontal && vertical) return true;
    const bool mostlyAcross = std::fabs(m.x) > std::fabs(m.y);
    return horizontal ? mostlyAcross : !mostlyAcross;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollRect::Update() {
    const float dt = Runtime::HasCurrent() ? Runtime::Current().DeltaTime() : 0.0f;
    if (_dragging) {
        // The glide takes the speed of the last frames of the drag.
        if (dt > 0) {
            const Vec2 speed = _dragMoved * (1.0f / dt);
            const float k = std::min(1.0f, dt * 10.0f);
            _velocity = _velocity + (speed - _velocity) * k;
        }
        _dragMoved = {};
    } else if (inertia && dt > 0 && (_velocity.x != 0 || _velocity.y != 0)) {
        MoveContent(_velocity * dt);
        _velocity = _velocity * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::fabs(_velocity.x) < kStopSpeed) _velocity.x = 0;
        if (std::fabs(_velocity.y) < kStopSpeed) _velocity.y = 0;
    }
    // The content may have grown, shrunk or been moved by code.
    Clamp();
    NotifyIfMoved();
}

}  // namespace platform
