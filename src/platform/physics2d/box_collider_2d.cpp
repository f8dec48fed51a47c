#include "platform/physics2d/box_collider_2d.hpp"

#include "platform/runtime/runtime.hpp"
#include "platform/physics2d/physics_2d.hpp"
#include "platform/physics2d/world_space.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {

Rect BoxCollider2D::LocalBox() const {
    const SceneObject& object = Object();
    const bool inCanvas = RectGeometry::CanvasOf(object) != nullptr;
    const Rect rect = inCanvas ? RectGeometry::LocalRect(object) : Rect{-0.5f, -0.5f, 1.0f, 1.0f};
    const Vec2 s = size.value_or(rect.Size());
    const Vec2 centre = rect.Center() + offset;
    return {centre.x - s.x * 0.5f, centre.y - s.y * 0.5f, s.x, s.y};
}

Rect BoxCollider2D::WorldBounds() const { return WorldSpace::Bounds(Object(), LocalBox()); }

bool BoxCollider2D::IsTouching(const BoxCollider2D& other) const {
    return Runtime::HasCurrent() && Physics2D::Current().Touching(*this, other);
}

void BoxCollider2D::Moved() {
    if (IsActiveAndEnabled() && Runtime::HasCurrent()) Physics2D::Current().Evaluate(*this);
}

void BoxCollider2D::OnEnable() {
    _lastBounds.reset();  // a box switched on appears where it is, it does not travel there
    if (Runtime::HasCurrent()) Physics2D::Current().Add(*this);
}

void BoxCollider2D::OnDisable() {
    if (Runtime::HasCurrent()) Physics2D::Current().Remove(*this);
}

}  // namespace platform
