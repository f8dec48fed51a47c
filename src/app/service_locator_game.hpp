#pragma once
// The game scene's composition root. It runs before any other component of
// the scene: picks the GUI holder for the stored orientation, creates the
// scene's bus and plain services, fills a fresh registry, initialises the
// services in a fixed order (which is also the order in which they react to
// one signal), starts the content loaders and disposes what it owns at
// teardown.
//
// When the content of the game cannot be played (no collection chosen, a
// name the question bank refuses, a broken record) the scene says so in the
// log and goes back to the menu before a game starts: no trial game is used
// up and no question is asked.

#include <memory>
#include <string>
#include <vector>

#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class AchievementManager;
class AdsController;
class AssetFriendsLoader;
class AssetGameThemeDataLoader;
class AssetLevelLoader;
class ConfigDataLoader;
class GameAudioController;
class GameController;
class GameServicesManager;
class GameHost;
class IFriendsDataLoader;
class IGameThemeDataLoader;
class ILevelLoader;
class ILoader;
class IQuestionsDataLoader;
class IQuotesDataLoader;
class LevelController;
class LifelinesController;
class MoneyController;
class ScoreController;
class SignalSpawner;
class SoundManager;

class ServiceLocator_Game : public platform::Named<ServiceLocator_Game, platform::Component>, public IServiceLocator {
public:
    ServiceLocator_Game();
    ~ServiceLocator_Game() override;

    // Scene references.
    platform::WeakRef<GUIHolder> _guiHolderMain;
    platform::WeakRef<GUIHolder> _guiHolderLandscape;
    platform::WeakRef<GUIHolder> _guiHolderPortrait;
    platform::WeakRef<LevelController> _levelController;
    platform::WeakRef<SignalSpawner> _signalSpawner;
    platform::WeakRef<GameHost> _gameHost;
    platform::WeakRef<GameAudioController> _gameAudioController;
    platform::WeakRef<SoundManager> _soundManager;  // the run's one sound manager
    platform::WeakRef<AdsController> _adsController;
    platform::WeakRef<GameServicesManager> _gameServicesManager;
    platform::WeakRef<AchievementManager> _achievementManager;
    platform::WeakRef<AssetGameThemeDataLoader> assetGameThemeDataLoader;
    platform::WeakRef<AssetLevelLoader> _assetLevelLoader;
    platform::WeakRef<AssetFriendsLoader> _assetFriendsLoader;

    void RegisterServices() override;
    void Init() override;

    EventBus* Bus() const { return _eventBus.get(); }
    // The collection this game plays, as stored by the menu.
    const std::string& CollectionName() const { return _collectionName; }
    // Why the scene could not start a game (empty when it could).
    const std::vector<std::string>& ContentErrors() const { return _contentErrors; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddToDisposables();
    // Collects what the loaders found wrong; when anything is, stops the
    // level set-up and goes back to the menu.
    void CheckContent(const std::vector<ILoader*>& loaders);

    std::unique_ptr<EventBus> _eventBus;
    std::unique_ptr<GameController> _gameController;
    std::unique_ptr<LifelinesController> _lifelinesController;
    std::unique_ptr<MoneyController> _moneyController;
    std::unique_ptr<ScoreController> _scoreController;
    std::unique_ptr<ConfigDataLoader> _configDataLoader;
    std::unique_ptr<IQuestionsDataLoader> _questionsDataLoader;
    std::unique_ptr<IQuotesDataLoader> _quotesDataLoader;
    ILevelLoader* _levelLoader = nullptr;
    IFriendsDataLoader* _friendsDataLoader = nullptr;
    IGameThemeDataLoader* _gameThemeDataLoader = nullptr;

    std::string _collectionName;
    std::vector<std::string> _contentErrors;
    std::vector<IDisposable*> _disposables;
};

}  // namespace sv
