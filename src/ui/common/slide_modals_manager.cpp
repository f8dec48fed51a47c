#include "ui/common/slide_modals_manager.hpp"

#include <string>

#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "core/signals.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"

namespace sv {
namespace {

platform::WeakRef<SlideModalsManager>& InstanceSlot() {
    static platform::WeakRef<SlideModalsManager> instance;
    return instance;
}

}  // namespace

SlideModalsManager* SlideModalsManager::Instance() { return InstanceSlot().Get(); }

SlideModalsManager* SlideModalsManager::InstanceOrLog(std::string_view operation) {
    SlideModalsManager* manager = Instance();
    if (!manager) {
        platform::log::Error("SlideModalsManager." + std::string(operation) + ": this scene has no slide modals manager");
    }
    return manager;
}

void SlideModalsManager::Awake() { InstanceSlot() = this; }

void SlideModalsManager::Start() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<GameCoverFocusedSignal>(*_eventBus, this, &SlideModalsManager::OnGameCoverFocused, 0);
}

void SlideModalsManager::OnDestroy() {
    if (_eventBus) _subscriptions.Clear();
    _eventBus = nullptr;
    if (Instance() == this) InstanceSlot().Reset();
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

void SlideModalsManager::DoShow(SlideModal& slideModal, bool remember) {
    if (SlideModal* current = _currentSlideModal.Get()) {
        if (remember) _history.emplace_back(current);
        current->Hide();
    }
    slideModal.Show();
    _currentSlideModal = &slideModal;
}

void SlideModalsManager::Show(SlideModal& slideModal, bool remember) {
    if (SlideModalsManager* manager = InstanceOrLog("Show")) manager->DoShow(slideModal, remember);
}

void SlideModalsManager::ShowByName(std::string_view slideModalClass, bool remember) {
    SlideModalsManager* manager = InstanceOrLog("Show");
    if (!manager) return;
    SlideModal* modal = FindByName(slideModalClass);
    if (!modal) {
        platform::log::Error("SlideModalsManager.Show: this scene has no slide modal of class " +
                             std::string(slideModalClass));
        return;
    }
    manager->DoShow(*modal, remember);
}

void SlideModalsManager::ShowLast() {
    SlideModalsManager* manager = InstanceOrLog("ShowLast");
    if (!manager) return;
    // Panels destroyed since they were remembered are skipped.
    while (!manager->_history.empty()) {
        platform::WeakRef<SlideModal> last = manager->_history.back();
        manager->_history.pop_back();
        if (SlideModal* modal = last.Get()) {
            manager->DoShow(*modal, false);
            return;
        }
    }
}

void SlideModalsManager::CloseCurrent() {
    SlideModalsManager* manager = InstanceOrLog("CloseCurrent");
    if (!manager) return;
    if (SlideModal* current = manager->_currentSlideModal.Get()) current->Hide();
}

SlideModal* SlideModalsManager::FindByName(std::string_view slideModalClass) {
    SlideModalsManager* manager = Instance();
    if (!manager) return nullptr;
    for (const auto& ref : manager->slideModals) {
        SlideModal* modal = ref.Get();
        if (modal && modal->TypeName() == slideModalClass) return modal;
    }
    return nullptr;
}

platform::SceneObject* SlideModalsManager::GUIHolder() {
    ::sv::GUIHolder* holder = ServiceLocator::Current().Get<::sv::GUIHolder>();
    return holder ? &holder->Object() : nullptr;
}

platform::SceneObject* SlideModalsManager::SlideModalsHolder() {
    ::sv::GUIHolder* holder = ServiceLocator::Current().Get<::sv::GUIHolder>();
    return holder ? holder->_slideModalsHolder.Get() : nullptr;
}

}  // namespace sv
