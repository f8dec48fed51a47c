#include "core/service_locator_menu.hpp"

#include "core/composition.hpp"
#include "core/screen_utils.hpp"

namespace sv {

void ServiceLoactor_Menu::Awake() {
    _guiHolderMain = composition::ActivateGuiHolder(_guiHolderLandscape, _guiHolderPortrait);
    ScreenUtils::receiveCameraSettings();
    _eventBus = std::make_unique<EventBus>();
    RegisterServices();
    Init();
    AddToDisposables();
}

void ServiceLoactor_Menu::RegisterServices() {
    ServiceLocator::Initialize();
    auto& registry = ServiceLocator::Current();
    registry.Register<EventBus>(_eventBus.get());
    registry.Register<GUIHolder>(_guiHolderMain.Get());
}

void ServiceLoactor_Menu::Init() {}

void ServiceLoactor_Menu::AddToDisposables() {}

void ServiceLoactor_Menu::OnDestroy() { composition::DisposeAll(_disposables); }

}  // namespace sv
