#include "platform/ui/rect_geometry.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/component_cast.hpp"

namespace platform {

RectPlacement RectGeometry::Place(const RectTransform& t, const Rect& parent) {
    const Vec2 aMin{parent.x + parent.width * t.anchorMin.x, parent.y + parent.height * t.anchorMin.y};
    const Vec2 aMax{parent.x + parent.width * t.anchorMax.x, parent.y + parent.height * t.anchorMax.y};
    const Vec2 size{aMax.x - aMin.x + t.sizeDelta.x, aMax.y - aMin.y + t.sizeDelta.y};
    const Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * t.pivot.x + t.anchoredPosition.x,
                       aMin.y + (aMax.y - aMin.y) * t.pivot.y + t.anchoredPosition.y};
    RectPlacement out;
    out.rect = {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
    out.localToParent = Affine2D::Translate(pivotAt) * Affine2D::Rotate(t.localRotation) * Affine2D::Scale(t.localScale);
    return out;
}

Canvas* RectGeometry::CanvasOf(const SceneObject& object) {
    Canvas* found = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (auto* c = FirstComponentAs<Canvas>(*o)) found = c;
    }
    return found;
}

namespace {

// The placement of `object` in the space of the canvas on `canvasObject`
// (its outermost one), walking up to it. Outside a canvas (null) the parent
// rect is empty and the transform stops at the object. The canvas is found
// once by the caller: looking it up again at every level made each placement
// cost the square of the object's depth in component lookups.
RectPlacement PlaceUnder(const SceneObject& object, const SceneObject* canvasObject, Affine2D& toCanvas) {
    if (&object == canvasObject) {
        const Canvas* canvas = FirstComponentAs<Canvas>(*canvasObject);
        toCanvas = {};
        return {Rect{0, 0, canvas->Size().x, canvas->Size().y}, {}};
    }
    const SceneObject* parent = object.Parent();
    Rect parentRect{};
    Affine2D parentToCanvas{};
    if (parent && canvasObject) parentRect = PlaceUnder(*parent, canvasObject, parentToCanvas).rect;
    RectPlacement p = RectGeometry::Place(object.Transform(), parentRect);
    toCanvas = parentToCanvas * p.localToParent;
    return p;
}

RectPlacement PlaceInCanvas(const SceneObject& object, Affine2D& toCanvas) {
    const Canvas* canvas = RectGeometry::CanvasOf(object);
    return PlaceUnder(object, canvas ? &canvas->Object() : nullptr, toCanvas);
}

}  // namespace

Rect RectGeometry::LocalRect(const SceneObject& object) {
    Affine2D ignored;
    return PlaceInCanvas(object, ignored).rect;
}

Affine2D RectGeometry::LocalToCanvas(const SceneObject& object) {
    Affine2D m;
    PlaceInCanvas(object, m);
    return m;
}

Affine2D RectGeometry::LocalToPixels(const SceneObject& object) {
    Affine2D m = LocalToCanvas(object);
    if (Canvas* c = CanvasOf(object)) return c->CanvasToPixels() * m;
    return m;
}

Rect RectGeometry::CanvasRect(const SceneObject& object) {
    Affine2D m;
    const Rect r = PlaceInCanvas(object, m).rect;
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                             m.Apply({r.xMax(), r.yMax()})};
    return Rect::Bounding(corners);
}

Vec2 RectGeometry::ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    const Canvas* canvas = CanvasOf(object);
    const float ppp = canvas ? canvas->PixelsPerPoint() : 1.0f;
    return LocalToPixels(object).Inverse().Apply(screenPoint * ppp);
}

Vec2 RectGeometry::ScreenToCanvas(const SceneObject& object, Vec2 screenPoint) {
    const Canvas* canvas = CanvasOf(object);
    if (!canvas) return screenPoint;
    return canvas->CanvasToPixels().Inverse().Apply(screenPoint * canvas->PixelsPerPoint());
}

Vec2 RectGeometry::CanvasPosition(const SceneObject& object) { return LocalToCanvas(object).Apply({0, 0}); }

void RectGeometry::SetCanvasPosition(SceneObject& object, Vec2 canvasPoint) {
    const Vec2 now = CanvasPosition(object);
    Vec2 move = canvasPoint - now;
    if (const SceneObject* parent = object.Parent(); parent && CanvasOf(*parent)) {
        bool ok = false;
        const Affine2D toParent = LocalToCanvas(*parent).Inverse(&ok);
        if (!ok) return;  // a parent scaled to nothing: nowhere to move to
        move = toParent.ApplyVector(move);
    }
    object.Transform().anchoredPosition = object.Transform().anchoredPosition + move;
}

void RectGeometry::SetParentKeepingPosition(SceneObject& object, SceneObject& newParent) {
    const bool inCanvas = CanvasOf(object) != nullptr;
    const Vec2 at = CanvasPosition(object);
    object.SetParent(newParent);
    if (inCanvas && CanvasOf(object)) SetCanvasPosition(object, at);
}

void RectGeometry::SetSizeWithCurrentAnchors(SceneObject& object, int axis, float size) {
    RectTransform& t = object.Transform();
    float parentSize = 0;
    if (const SceneObject* parent = object.Parent(); parent && CanvasOf(*parent)) parentSize = LocalRect(*parent).Size()[axis];
    t.sizeDelta[axis] = size - parentSize * (t.anchorMax[axis] - t.anchorMin[axis]);
}

}  // namespace platform
