#pragma once
// A scrolling view: dragging inside it (or the wheel over it) moves its
// content, kept so that the content never leaves a gap at either end. The
// content is expected anchored at the top (vertical) or left (horizontal)
// with its pivot there, as a content-size-fitted column or row is. Put a
// RectMask on the same object to clip the content to the view.

#include "platform/scene/handle.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/scene/component.hpp"

namespace platform {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
public:
    WeakRef<SceneObject> content;
    bool vertical = true;
    bool horizontal = false;
    float scrollSensitivity = 80.0f;  // canvas units per wheel step

    std::string_view TypeName() const override { return "ScrollRect"; }

    // 0 at the top (or left) to 1 at the bottom (or right).
    float NormalizedPosition(int axis = 1) const;
    void SetNormalizedPosition(float t, int axis = 1);
    // Moves the content by canvas units (y up: a positive y shows what is further down).
    void ScrollBy(Vec2 canvasUnits);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

protected:
    void Update() override { Clamp(); }

private:
    float Range(int axis) const;
    void Clamp();
};

}  // namespace platform
