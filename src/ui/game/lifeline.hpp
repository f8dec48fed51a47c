#pragma once
// A lifeline button: a press turns into the lifeline's signal once per game.
// The press first makes the button non-interactive and shows the used look
// (background and icon), then publishes, so no second press can follow
// before the handlers have run. Only EnableLifeline, which the game view
// calls at every game start and try-again, makes it usable again.
//
// A template may carry the component disabled (the menu's lifeline elements
// show the button without using it); it hooks the press when it first runs.

#include "core/event_bus.hpp"
#include "core/subscriptions.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace sv {

class Lifeline : public platform::Named<Lifeline, platform::Component> {
public:
    // Authored in the template.
    platform::Sprite _enabledButtonBackgroundSprite, _enabledButtonIconSprite;
    platform::Sprite _disabledButtonBackgroundSprite, _disabledButtonIconSprite;
    platform::WeakRef<platform::Button> _button;  // its own image carries the background
    platform::WeakRef<platform::Image> _icon;

    // Used in the current game.
    bool used = false;

    // Usable: the usable look, interactive, not used. Harmless on a usable one.
    void EnableLifeline();

protected:
    Lifeline() = default;

    // Init: when the button first runs.
    void Start() override { Init(); }
    void OnDestroy() override { _listeners.Clear(); }

    // Puts the button in its used state; each lifeline then publishes its signal.
    virtual void Use();

    template <typename Signal>
    void Publish(const Signal& signal) {
        if (_eventBus) _eventBus->Invoke(signal);
    }

    EventBus* _eventBus = nullptr;

private:
    void Init();
    void DisableLifeline();
    void onClick();
    void ShowLook(const platform::Sprite& background, const platform::Sprite& icon);

    Subscriptions _listeners;
};

}  // namespace sv
