#pragma once
// A scrolling view: dragging inside it (or the wheel over it) moves its
// content, which never leaves a gap at either end: content taller (or wider)
// than the view stays over it, shorter content sits at the view's top (or
// left). Let go during a flick and the content glides on, slowing down
// (inertia) until it stops or meets an end. Put a RectMask on the same object
// to clip the content to the view.
//
// The content may be anchored any way; the ends are found from where its
// rect and the view's lie on the canvas. A view that scrolls one way only
// leaves drags that go mostly the other way to a view around it.

#include "platform/scene/component.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/pointer_handlers.hpp"

namespace platform {

class ScrollRect : public Named<ScrollRect, Component>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IDragDirectionFilter {
public:
    WeakRef<SceneObject> content;
    WeakRef<SceneObject> viewport;  // the visible area; nothing: this object
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the glide speed left after one second
    float scrollSensitivity = 80.0f;  // canvas units per wheel step
    // The normalized position (x, y) whenever it changes.
    Event<Vec2> onValueChanged;

    // 0 at the top (or left) to 1 at the bottom (or right); 0 when the
    // content fits the view.
    float NormalizedPosition(int axis = 1) const;
    void SetNormalizedPosition(float t, int axis = 1);
    // Moves the content by canvas units (y up: a positive y shows what is
    // further down, a negative x what is further right), kept within the ends.
    void ScrollBy(Vec2 canvasUnits);

    // Canvas units per second of the glide (or of the drag, while dragging).
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool Dragging() const { return _dragging; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;
    // A view that scrolls one way only declines drags that go mostly the other way.
    bool AcceptsDrag(Vec2 firstMove) const override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    const SceneObject& View() const;
    // The move (canvas units) that brings the content back within the ends.
    Vec2 Correction() const;
    // Moves the content by canvas units as they are, without keeping the ends.
    void MoveContent(Vec2 canvasUnits);
    void Clamp();
    void NotifyIfMoved();

    Vec2 _velocity{};
    Vec2 _dragMoved{};  // canvas units dragged since the last update
    bool _dragging = false;
    Vec2 _lastNotified{-1.0f, -1.0f};
};

}  // namespace platform
