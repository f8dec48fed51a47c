#include "ui/game/lifeline.hpp"

#include "core/service_locator.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"

namespace sv {

void Lifeline::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _listeners.Clear();
    if (platform::Button* button = _button.Get()) {
        _listeners.Listen(*button, &platform::Button::onClick, [this] { onClick(); });
    }
    EnableLifeline();
}

void Lifeline::EnableLifeline() {
    used = false;
    ShowLook(_enabledButtonBackgroundSprite, _enabledButtonIconSprite);
    if (platform::Button* button = _button.Get()) button->interactable = true;
}

void Lifeline::DisableLifeline() {
    if (platform::Button* button = _button.Get()) button->interactable = false;
    used = true;
    ShowLook(_disabledButtonBackgroundSprite, _disabledButtonIconSprite);
}

void Lifeline::onClick() {
    // A press that reaches a used button (a key held across the change) uses nothing twice.
    if (used) return;
    Use();
}

void Lifeline::Use() {
    DisableLifeline();
}

void Lifeline::ShowLook(const platform::Sprite& background, const platform::Sprite& icon) {
    if (platform::Button* button = _button.Get()) {
        if (auto* image = button->Object().GetComponent<platform::Image>()) image->sprite = background;
    }
    if (platform::Image* image = _icon.Get()) image->sprite = icon;
}

}  // namespace sv
