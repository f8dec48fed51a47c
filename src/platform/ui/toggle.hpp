#pragma once
// A switch: a click (or a bound key) flips isOn; the checkmark object
// (`graphic`) is shown while on; onValueChanged reports every change.

#include "platform/scene/event.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/ui/selectable.hpp"

namespace platform {

class SceneObject;

class Toggle : public Named<Toggle, Selectable>, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    WeakRef<SceneObject> graphic;  // the checkmark
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    // notify=false changes the state without calling the listeners. Setting
    // the state it already has notifies nobody but still shows it.
    void SetIsOn(bool on, bool notify = true);

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnKeyPressed() override;

protected:
    // The checkmark is usually set after the toggle is added: show the state
    // again once it is enabled and before its first frame.
    void OnEnable() override { ShowState(); }
    void Start() override { ShowState(); }
    void OnDisable() override { SetPressed(false); }

private:
    void ShowState();
    bool _isOn = false;
};

}  // namespace platform
