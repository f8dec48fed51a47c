#pragma once
// Gives a switch its on and off pictures: the picture on the switch's own
// object shows `_spriteToggleOn` while the switch is on and
// `_spriteToggleOff` while it is off. The two pictures differ by shape (the
// knob's side and its mark), not by colour alone.

#include "core/subscriptions.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Image;
class Toggle;
}  // namespace platform

namespace sv {

class SwitchToggle : public platform::Named<SwitchToggle, platform::Component> {
public:
    // Set by the template.
    platform::Sprite _spriteToggleOn;
    platform::Sprite _spriteToggleOff;

protected:
    // Takes the picture and the switch on its object, follows the switch's
    // changes and shows its state once.
    void Awake() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnSwitchValueChanged(bool on);

    platform::WeakRef<platform::Image> _image;
    platform::WeakRef<platform::Toggle> _toggle;
    Subscriptions _subscriptions;
};

}  // namespace sv
