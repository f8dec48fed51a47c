#include "ui/menu/logo_press_feedback.hpp"

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/menu/rv_button.hpp"

namespace sv {

void LogoPressFeedback::Start() {
    RvButton* button = Object().GetComponent<RvButton>();
    if (!button) {
        platform::log::Error("LogoPressFeedback on " + Object().Name() + ": the object has no RvButton");
        return;
    }
    platform::Button& events = *button;
    _subscriptions.Listen(events, &platform::Button::onPointerDown, [this] { ScaleTo(kPressedScale); });
    _subscriptions.Listen(events, &platform::Button::onPointerUp, [this] { ScaleTo(kRestScale); });
}

void LogoPressFeedback::ScaleTo(float scale) {
    // A fresh tween each time; the one before stops where it is, so two never pull against each other.
    _tween.Kill();
    _tween = platform::Tween::Scale(Object(), scale, kDuration);
}

void LogoPressFeedback::OnDisable() {
    _tween.Kill();
    Object().Transform().localScale = {kRestScale, kRestScale};
}

}  // namespace sv
