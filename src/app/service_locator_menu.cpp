#include "app/service_locator_menu.hpp"

#include "audio/menu_audio_controller.hpp"
#include "audio/sound_manager.hpp"
#include "content/asset_game_theme_data_loader.hpp"
#include "content/config_data_loader.hpp"
#include "app/composition.hpp"
#include "core/screen_utils.hpp"
#include "gameplay/money_controller.hpp"
#include "services/ads_controller.hpp"
#include "services/game_services_manager.hpp"

namespace sv {

ServiceLoactor_Menu::ServiceLoactor_Menu() = default;
ServiceLoactor_Menu::~ServiceLoactor_Menu() = default;

void ServiceLoactor_Menu::Awake() {
    _guiHolderMain = composition::ActivateGuiHolder(_guiHolderLandscape, _guiHolderPortrait);
    ScreenUtils::receiveCameraSettings();
    _eventBus = std::make_unique<EventBus>();
    _moneyController = std::make_unique<MoneyController>();
    if (!_loadFromJSON) _gameThemeDataLoader = assetGameThemeDataLoader.Get();
    RegisterServices();
    Init();
    AddToDisposables();
}

void ServiceLoactor_Menu::RegisterServices() {
    ServiceLocator::Initialize();
    auto& registry = ServiceLocator::Current();
    registry.Register<MoneyController>(_moneyController.get());
    registry.Register<IWallet>(_moneyController.get());  // what the screens read the balance from
    registry.Register<EventBus>(_eventBus.get());
    registry.Register<GUIHolder>(_guiHolderMain.Get());
    registry.Register<SoundManager>(_soundManager.Get());
    registry.Register<MenuAudioController>(_menuAudioController.Get());
    registry.Register<AdsController>(_adsController.Get());
    registry.Register<GameServicesManager>(_gameServicesManager.Get());
    if (_gameThemeDataLoader) registry.Register<IGameThemeDataLoader>(_gameThemeDataLoader);
}

void ServiceLoactor_Menu::Init() {
    _moneyController->Init();
    if (SoundManager* sound = _soundManager.Get()) sound->Init();
    if (AdsController* ads = _adsController.Get()) ads->Init();
    if (GameServicesManager* services = _gameServicesManager.Get()) services->Init();
    if (MenuAudioController* audio = _menuAudioController.Get()) audio->Init();
    std::vector<ILoader*> loaders;
    if (_gameThemeDataLoader) loaders.push_back(_gameThemeDataLoader);
    _configDataLoader = std::make_unique<ConfigDataLoader>();
    _configDataLoader->Init(loaders);
}

void ServiceLoactor_Menu::AddToDisposables() {
    _disposables.push_back(_moneyController.get());
    if (SoundManager* sound = _soundManager.Get()) _disposables.push_back(sound);
    if (MenuAudioController* audio = _menuAudioController.Get()) _disposables.push_back(audio);
}

void ServiceLoactor_Menu::OnDestroy() { composition::DisposeAll(_disposables); }

}  // namespace sv
