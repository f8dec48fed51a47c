#include "platform/physics2d/world_space.hpp"

#include <algorithm>

#include "platform/runtime/runtime.hpp"
#include "platform/physics2d/box_collider_2d.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {
namespace {

Vec2 Scale(const SceneObject& object) {
    Vec2 s{1.0f, 1.0f};
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        s = {s.x * o->Transform().localScale.x, s.y * o->Transform().localScale.y};
    }
    return s;
}

// Window points per output pixel of the object's canvas.
float PointsPerPixel(const SceneObject& object) {
    const Canvas* canvas = RectGeometry::CanvasOf(object);
    const float ppp = canvas ? canvas->PixelsPerPoint() : 1.0f;
    return ppp > 0.0f ? 1.0f / ppp : 1.0f;
}

}  // namespace

Vec2 WorldSpace::ScreenToWorld(Vec2 p) {
    Runtime& rt = Runtime::Current();
    return rt.MainCamera().ScreenToWorld(p, rt.GetScreen().Width(), rt.GetScreen().Height());
}

Vec2 WorldSpace::WorldToScreen(Vec2 p) {
    Runtime& rt = Runtime::Current();
    return rt.MainCamera().WorldToScreen(p, rt.GetScreen().Width(), rt.GetScreen().Height());
}

Vec2 WorldSpace::Position(const SceneObject& object) {
    if (RectGeometry::CanvasOf(object)) {
        const Vec2 pixel = RectGeometry::LocalToPixels(object).Apply({0.0f, 0.0f});
        return ScreenToWorld(pixel * PointsPerPixel(object));
    }
    Vec2 sum{};
    for (const SceneObject* o = &object; o; o = o->Parent()) sum = sum + o->Transform().localPosition;
    return sum;
}

void WorldSpace::SetPosition(SceneObject& object, Vec2 worldPoint) {
    Place(object, worldPoint);
    // A trigger area on the object hears of the move at once.
    if (auto* area = object.GetComponent<BoxCollider2D>()) area->Moved();
}

void WorldSpace::Place(SceneObject& object, Vec2 worldPoint) {
    if (!RectGeometry::CanvasOf(object)) {
        object.Transform().localPosition = object.Transform().localPosition + (worldPoint - Position(object));
        return;
    }
    const float ppp = 1.0f / PointsPerPixel(object);
    const Vec2 targetPixel = WorldToScreen(worldPoint) * ppp;
    const Vec2 currentPixel = RectGeometry::LocalToPixels(object).Apply({0.0f, 0.0f});
    // The anchored position lives in the parent's space.
    Affine2D toParent{};
    if (const SceneObject* parent = object.Parent(); parent && RectGeometry::CanvasOf(*parent)) {
        bool ok = false;
        toParent = RectGeometry::LocalToPixels(*parent).Inverse(&ok);
        if (!ok) return;  // a parent scaled to nothing: there is nowhere to go
    } else {
        return;  // the canvas itself does not move
    }
    const Vec2 move = toParent.Apply(targetPixel) - toParent.Apply(currentPixel);
    object.Transform().anchoredPosition = object.Transform().anchoredPosition + move;
}

Rect WorldSpace::Bounds(const SceneObject& object, const Rect& local) {
    Vec2 corners[4] = {{local.x, local.y}, {local.xMax(), local.y}, {local.x, local.yMax()}, {local.xMax(), local.yMax()}};
    if (RectGeometry::CanvasOf(object)) {
        const Affine2D toPixels = RectGeometry::LocalToPixels(object);
        const float ptsPerPx = PointsPerPixel(object);
        for (Vec2& c : corners) c = ScreenToWorld(toPixels.Apply(c) * ptsPerPx);
    } else {
        const Vec2 at = Position(object);
        const Vec2 s = Scale(object);
        for (Vec2& c : corners) c = at + Vec2{c.x * s.x, c.y * s.y};
    }
    return Rect::Bounding(corners);
}

}  // namespace platform
