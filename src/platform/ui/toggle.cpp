#include "platform/ui/toggle.hpp"

#include "platform/scene/scene_object.hpp"

namespace platform {

void Toggle::SetIsOn(bool on, bool notify) {
    if (_isOn == on) {
        ShowState();
        return;
    }
    _isOn = on;
    ShowState();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowState() {
    if (SceneObject* mark = graphic.Get()) mark->SetActive(_isOn);
}

void Toggle::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    SetPressed(true);
    ApplyLook();
}

void Toggle::OnPointerUp(const PointerEventData&) {
    SetPressed(false);
    ApplyLook();
}

void Toggle::OnPointerClick(const PointerEventData&) { OnKeyPressed(); }

void Toggle::OnKeyPressed() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace platform
