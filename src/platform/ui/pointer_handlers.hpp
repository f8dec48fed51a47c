#pragma once
// Pointer events a component receives by implementing these interfaces. The
// UI system sends each to the nearest object, from the one under the pointer
// up to its canvas, that has a component implementing it. Positions are
// window points (origin top-left), like the screen the game reads.

#include "platform/scene/handle.hpp"
#include "platform/scene/rect_transform.hpp"

namespace platform {

struct PointerEventData {
    int pointerId = 0;        // 0 the mouse, 1 and up touches
    Vec2 position{};          // where the pointer is now
    Vec2 delta{};             // moved since the last event
    Vec2 pressPosition{};     // where it went down
    Vec2 scrollDelta{};       // wheel steps (scroll events)
    WeakRef<SceneObject> hit;  // the object under the pointer, if any
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
// A press and release on the same object, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
// A drag handler that takes drags in some directions only. When a drag
// starts, the first move (window points, y down) is offered to the nearest
// drag handler; one that declines passes the drag on to the next handler
// above it (a horizontal carousel inside a vertical page lets vertical
// swipes scroll the page).
class IDragDirectionFilter {
public:
    virtual ~IDragDirectionFilter() = default;
    virtual bool AcceptsDrag(Vec2 firstMove) const = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace platform
