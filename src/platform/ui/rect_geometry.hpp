#pragma once
// The rectangles behind RectTransforms. An object's rect lies in its own
// space with the pivot at the origin; its local-to-parent transform moves it
// to the pivot's place in the parent (anchors, anchored position), turns it
// and scales it. A canvas's own rect is (0, 0, width, height).
//
// These functions walk up to the canvas, so they give the placement at the
// moment of the call (after a change, before the next frame).

#include "platform/render/affine2d.hpp"
#include "platform/render/rect.hpp"
#include "platform/scene/rect_transform.hpp"

namespace platform {

class SceneObject;
class Canvas;

struct RectPlacement {
    Rect rect;               // in the object's own space
    Affine2D localToParent;  // from the object's space into its parent's
};

class RectGeometry {
public:
    // One step: the placement of `t` inside a parent whose own rect is `parentRect`.
    static RectPlacement Place(const RectTransform& t, const Rect& parentRect);

    static Rect LocalRect(const SceneObject& object);
    static Vec2 Size(const SceneObject& object) { return LocalRect(object).Size(); }
    // From the object's space to its canvas's space (y up, canvas units).
    static Affine2D LocalToCanvas(const SceneObject& object);
    // From the object's space to output pixels (y down).
    static Affine2D LocalToPixels(const SceneObject& object);
    // The object's rect in its canvas's space (the bounds, if it is turned).
    static Rect CanvasRect(const SceneObject& object);

    // A point in window points (origin top-left) into the object's own space.
    static Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);
    // A point in window points into the canvas space of the object's canvas.
    static Vec2 ScreenToCanvas(const SceneObject& object, Vec2 screenPoint);

    // Where the object's pivot lies in its canvas's space, and moving it there
    // (through the anchored position, whatever the anchors and the parents'
    // scales and turns).
    static Vec2 CanvasPosition(const SceneObject& object);
    static void SetCanvasPosition(SceneObject& object, Vec2 canvasPoint);
    // Moves the object under a new parent (as its last child) so that its
    // pivot stays where it is on the canvas: a dragged token lifted into an
    // overlay, put back afterwards.
    static void SetParentKeepingPosition(SceneObject& object, SceneObject& newParent);

    // Sets the size along one axis (0 = x) keeping the anchors:
    // sizeDelta = size - parent size × (anchorMax - anchorMin).
    static void SetSizeWithCurrentAnchors(SceneObject& object, int axis, float size);

    // The outermost canvas above (or on) the object; nullptr outside a canvas.
    static Canvas* CanvasOf(const SceneObject& object);
};

}  // namespace platform
