#pragma once
// A pressable control: onClick when a press is released on it (or a bound
// key is pressed), onPointerDown and onPointerUp around the press. A press
// on a button that is not interactable reports nothing; a press that began
// while it was always gets its onPointerUp, but a click only if it still is.

#include "platform/scene/event.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class Button : public Named<Button, Selectable>, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnKeyPressed() override;

    // Clicks the button as a released press would (if it is interactable).
    void Press();

protected:
    void OnDisable() override { SetPressed(false); }
};

}  // namespace platform
