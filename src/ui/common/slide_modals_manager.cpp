#include "ui/common/slide_modals_manager.hpp"

#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "core/signals.hpp"

namespace sv {

void SlideModalsManager::Start() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<GameCoverFocusedSignal>(*_eventBus, this, &SlideModalsManager::OnGameCoverFocused, 0);
}

void SlideModalsManager::OnDestroy() {
    _subscriptions.Clear();
    _eventBus = nullptr;
    ScreenNavigation::OnDestroy();
}

void SlideModalsManager::OnGameCoverFocused(const GameCoverFocusedSignal&) {
    platform::SceneObject* tint = nullptr;
    if (auto* holder = ServiceLocator::Current().Get<::sv::GUIHolder>()) tint = holder->_blackTintSlideModals.Get();
    for (const auto& ref : slideModals) {
        if (SlideModal* modal = ref.Get()) {
            modal->Init(tint);
            modal->Hide();
        }
    }
}

void SlideModalsManager::CloseCurrent() {
    SlideModalsManager* manager = InstanceOrLog("CloseCurrent");
    if (!manager) return;
    if (SlideModal* current = manager->Current()) current->Hide();
}

platform::SceneObject* SlideModalsManager::SlideModalsHolder() {
    ::sv::GUIHolder* holder = ServiceLocator::Current().Get<::sv::GUIHolder>();
    return holder ? holder->_slideModalsHolder.Get() : nullptr;
}

}  // namespace sv
