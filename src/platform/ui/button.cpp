#include "platform/ui/button.hpp"

namespace platform {

void Button::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetPressed(true);
    ApplyLook();
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEventData&) {
    const bool wasPressed = IsPressed();
    SetPressed(false);
    ApplyLook();
    // Every reported press gets its release, even if the button was switched
    // off meanwhile: press feedback (a logo pressed in) must spring back.
    if (wasPressed) onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::OnKeyPressed() { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace platform
