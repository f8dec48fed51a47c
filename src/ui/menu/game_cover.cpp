#include "ui/menu/game_cover.hpp"

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_menu.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"

namespace sv {

void GameCover::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    if (platform::Button* button = selectGameThemeButton.Get()) {
        _listeners.Listen(*button, &platform::Button::onClick, [this] {
            if (_eventBus) _eventBus->Invoke(GameCoverClickedSignal());
        });
    }
}

void GameCover::EnsureInit() {
    if (_initialised) return;
    _initialised = true;
    Init();
    Disable();
}

void GameCover::Enable() {
    _enabled = true;
    if (platform::CanvasGroup* group = darken.Get()) {
        group->SetAlpha(0.0f);
        group->blocksRaycasts = false;
    }
    if (platform::Button* button = selectGameThemeButton.Get()) button->interactable = true;
}

void GameCover::Disable() {
    _enabled = false;
    if (platform::Button* button = selectGameThemeButton.Get()) button->interactable = false;
    if (platform::CanvasGroup* group = darken.Get()) {
        group->SetAlpha(1.0f);
        group->blocksRaycasts = false;
    }
}

}  // namespace sv
