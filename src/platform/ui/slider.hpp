#pragma once
// A value between minValue and maxValue, set by pressing or dragging along
// the slider's rect (left to right, or bottom to top). The fill rect grows
// from the start to the value; the handle rect sits at the value.

#include "platform/scene/event.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class SceneObject;

class Slider : public Named<Slider, Selectable>,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IBeginDragHandler,
               public IDragHandler,
               public IEndDragHandler,
               public IDragDirectionFilter {
public:
    enum class Direction { LeftToRight, BottomToTop };

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    WeakRef<SceneObject> fillRect;
    WeakRef<SceneObject> handleRect;
    Event<float> onValueChanged;

    float Value() const { return _value; }
    // Clamped to the range (and rounded with wholeNumbers).
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    // Takes drags along its own axis; a swipe across it (on a scrolling
    // page) goes to the page.
    bool AcceptsDrag(Vec2 firstMove) const override;

protected:
    void Awake() override { UpdateVisuals(); }
    // The range, fill and handle are usually set after the slider is added:
    // bring the value into the range and show it before the first frame.
    void Start() override { SetValue(_value, false); }
    void OnDisable() override { SetPressed(false); }

private:
    void FollowPointer(Vec2 screenPoint);
    void UpdateVisuals();
    float _value = 0.0f;
};

}  // namespace platform
