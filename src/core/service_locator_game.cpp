#include "core/service_locator_game.hpp"

#include "core/composition.hpp"
#include "core/screen_utils.hpp"
#include "core/string_constants.hpp"
#include "platform/app/runtime.hpp"

namespace sv {

void ServiceLocator_Game::Awake() {
    _guiHolderMain = composition::ActivateGuiHolder(_guiHolderLandscape, _guiHolderPortrait);
    ScreenUtils::receiveCameraSettings();
    _eventBus = std::make_unique<EventBus>();
    _collectionName = platform::Runtime::Current().Prefs().GetString(StringConstants::SELECTED_GAME_COLLECTION, "");
    RegisterServices();
    Init();
    AddToDisposables();
}

void ServiceLocator_Game::RegisterServices() {
    ServiceLocator::Initialize();
    auto& registry = ServiceLocator::Current();
    registry.Register<EventBus>(_eventBus.get());
    registry.Register<GUIHolder>(_guiHolderMain.Get());
}

void ServiceLocator_Game::Init() {}

void ServiceLocator_Game::AddToDisposables() {}

void ServiceLocator_Game::OnDestroy() { composition::DisposeAll(_disposables); }

}  // namespace sv
