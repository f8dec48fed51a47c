#pragma once
// A box trigger area. Two enabled areas that come to overlap report an enter
// to both sides, and an exit once they part. Switching an area off (or
// destroying it) ends its contacts with an exit.
//
// The box is centred on the middle of the object's rect (plus `offset`),
// `size` in the object's own units (canvas units in a canvas), the rect's
// own size when not set. Outside a canvas it defaults to one world unit.
//
// Contacts are evaluated after every frame, and at once whenever the object
// is moved by WorldSpace::SetPosition or its owner calls Moved(); each evaluation follows the box along the straight way it
// travelled since the last one, so an area it crossed in a single jump (a
// fast drag) still gets its enter, and then its exit.

#include <optional>

#include "platform/render/rect.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/named.hpp"

namespace platform {

class BoxCollider2D : public Named<BoxCollider2D, Component> {
public:
    std::optional<Vec2> size;
    Vec2 offset{};

    Event<BoxCollider2D&> onTriggerEnter;  // the other collider
    Event<BoxCollider2D&> onTriggerExit;

    // The box in world units now.
    Rect WorldBounds() const;
    // The box in the object's own space.
    Rect LocalBox() const;
    bool IsTouching(const BoxCollider2D& other) const;

    // Tells the physics that this object has just moved: contacts are
    // evaluated now, not at the end of the frame.
    void Moved();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    std::optional<Rect> _lastBounds;  // where the last evaluation left the box
};

}  // namespace platform
