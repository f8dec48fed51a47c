#pragma once
// World units: what the main camera shows, origin in the middle of the
// screen, y up, half the screen's height is the camera's orthographic size.
// Objects in a canvas have a world position too (where their pivot shows on
// screen), so a dragged UI token and the trigger areas around it share one
// space with the pointer.

#include "platform/render/rect.hpp"
#include "platform/scene/rect_transform.hpp"

namespace platform {

class SceneObject;

class WorldSpace {
public:
    // A window point (origin top-left) into world units by the main camera, and back.
    static Vec2 ScreenToWorld(Vec2 screenPoint);
    static Vec2 WorldToScreen(Vec2 worldPoint);

    // The object's pivot in world units. Outside a canvas: its local
    // positions added up the tree.
    static Vec2 Position(const SceneObject& object);
    // Moves the object so its pivot lands on the world point; a canvas object
    // moves by its anchored position (its anchors and size stay). A trigger
    // area on the object has its contacts evaluated at once.
    static void SetPosition(SceneObject& object, Vec2 worldPoint);

    // A rectangle of the object's own space (canvas units inside a canvas),
    // as the world-axis-aligned box around it.
    static Rect Bounds(const SceneObject& object, const Rect& local);

private:
    static void Place(SceneObject& object, Vec2 worldPoint);
};

}  // namespace platform
