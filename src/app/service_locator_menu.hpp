#pragma once
// The menu scene's composition root. It runs before any other component of
// the scene: picks the GUI holder for the stored orientation, creates the
// scene's bus and plain services, fills a fresh registry, initialises the
// services in a fixed order and disposes what it owns at teardown.
// (The class name is spelled so.)

#include <memory>
#include <vector>

#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class AdsController;
class AssetGameThemeDataLoader;
class ConfigDataLoader;
class GameServicesManager;
class IGameThemeDataLoader;
class MenuAudioController;
class MoneyController;
class SoundManager;

class ServiceLoactor_Menu : public platform::Named<ServiceLoactor_Menu, platform::Component>, public IServiceLocator {
public:
    ServiceLoactor_Menu();
    ~ServiceLoactor_Menu() override;

    // Scene references.
    platform::WeakRef<GUIHolder> _guiHolderMain;
    platform::WeakRef<GUIHolder> _guiHolderLandscape;
    platform::WeakRef<GUIHolder> _guiHolderPortrait;
    platform::WeakRef<AssetGameThemeDataLoader> assetGameThemeDataLoader;
    // There is no other catalogue loader: with this set, no catalogue is
    // registered or loaded.
    bool _loadFromJSON = false;
    platform::WeakRef<MenuAudioController> _menuAudioController;
    platform::WeakRef<SoundManager> _soundManager;  // the run's one sound manager
    platform::WeakRef<AdsController> _adsController;
    platform::WeakRef<GameServicesManager> _gameServicesManager;

    void RegisterServices() override;
    void Init() override;

    EventBus* Bus() const { return _eventBus.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddToDisposables();

    IGameThemeDataLoader* _gameThemeDataLoader = nullptr;
    std::unique_ptr<ConfigDataLoader> _configDataLoader;
    std::unique_ptr<EventBus> _eventBus;
    std::unique_ptr<MoneyController> _moneyController;
    std::vector<IDisposable*> _disposables;
};

}  // namespace sv
