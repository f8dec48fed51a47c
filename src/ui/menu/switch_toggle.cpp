#include "ui/menu/switch_toggle.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/toggle.hpp"

namespace sv {

void SwitchToggle::Awake() {
    platform::Image* image = Object().GetComponent<platform::Image>();
    platform::Toggle* toggle = Object().GetComponent<platform::Toggle>();
    if (!image || !toggle) {
        platform::log::Error("SwitchToggle on " + Object().Name() + ": the object needs a picture and a switch");
        return;
    }
    _image = image;
    _toggle = toggle;
    _subscriptions.Listen(*toggle, &platform::Toggle::onValueChanged, [this](bool on) { OnSwitchValueChanged(on); });
    OnSwitchValueChanged(toggle->IsOn());
}

void SwitchToggle::OnSwitchValueChanged(bool on) {
    if (platform::Image* image = _image.Get()) image->sprite = on ? _spriteToggleOn : _spriteToggleOff;
}

}  // namespace sv
