#include "app/service_locator_game.hpp"

#include "audio/game_audio_controller.hpp"
#include "audio/sound_manager.hpp"
#include "content/asset_friends_loader.hpp"
#include "content/asset_game_theme_data_loader.hpp"
#include "content/asset_level_loader.hpp"
#include "content/config_data_loader.hpp"
#include "content/xml_questions_data_loader.hpp"
#include "content/xml_quotes_data_loader.hpp"
#include "app/composition.hpp"
#include "core/screen_utils.hpp"
#include "core/string_constants.hpp"
#include "gameplay/game_controller.hpp"
#include "gameplay/game_host.hpp"
#include "gameplay/level_controller.hpp"
#include "gameplay/lifelines_controller.hpp"
#include "gameplay/money_controller.hpp"
#include "gameplay/score_controller.hpp"
#include "gameplay/signal_spawner.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "services/achievement_manager.hpp"
#include "services/ads_controller.hpp"
#include "services/game_services_manager.hpp"

namespace sv {

ServiceLocator_Game::ServiceLocator_Game() = default;
ServiceLocator_Game::~ServiceLocator_Game() = default;

void ServiceLocator_Game::Awake() {
    _guiHolderMain = composition::ActivateGuiHolder(_guiHolderLandscape, _guiHolderPortrait);
    ScreenUtils::receiveCameraSettings();

    _eventBus = std::make_unique<EventBus>();
    _gameController = std::make_unique<GameController>();
    _lifelinesController = std::make_unique<LifelinesController>();
    _moneyController = std::make_unique<MoneyController>();
    _scoreController = std::make_unique<ScoreController>();

    _gameThemeDataLoader = assetGameThemeDataLoader.Get();
    _collectionName = platform::Runtime::Current().Prefs().GetString(StringConstants::SELECTED_GAME_COLLECTION, "");
    _questionsDataLoader = std::make_unique<XMLQuestionsDataLoader>(_collectionName);
    _quotesDataLoader = std::make_unique<XMLQuotesDataLoader>();
    _levelLoader = _assetLevelLoader.Get();
    _friendsDataLoader = _assetFriendsLoader.Get();

    RegisterServices();
    Init();
    AddToDisposables();
}

void ServiceLocator_Game::RegisterServices() {
    ServiceLocator::Initialize();
    auto& registry = ServiceLocator::Current();
    registry.Register<EventBus>(_eventBus.get());
    registry.Register<GUIHolder>(_guiHolderMain.Get());
    registry.Register<SoundManager>(_soundManager.Get());
    registry.Register<GameAudioController>(_gameAudioController.Get());
    registry.Register<SignalSpawner>(_signalSpawner.Get());
    registry.Register<GameController>(_gameController.get());
    registry.Register<LifelinesController>(_lifelinesController.get());
    registry.Register<MoneyController>(_moneyController.get());
    registry.Register<IWallet>(_moneyController.get());  // what the screens read the balance from
    registry.Register<ScoreController>(_scoreController.get());
    registry.Register<IPrize>(_scoreController.get());  // what the game-over screen reads the prize from
    registry.Register<AdsController>(_adsController.Get());
    registry.Register<GameServicesManager>(_gameServicesManager.Get());
    registry.Register<AchievementManager>(_achievementManager.Get());
    registry.Register<IQuestionsDataLoader>(_questionsDataLoader.get());
    registry.Register<IQuotesDataLoader>(_quotesDataLoader.get());
    registry.Register<ILevelLoader>(_levelLoader);
    registry.Register<IFriendsDataLoader>(_friendsDataLoader);
    registry.Register<GameHost>(_gameHost.Get());
    registry.Register<IGameThemeDataLoader>(_gameThemeDataLoader);
}

void ServiceLocator_Game::Init() {
    _gameController->Init();
    _moneyController->Init();
    if (SoundManager* sound = _soundManager.Get()) sound->Init();
    _scoreController->Init();
    if (AdsController* ads = _adsController.Get()) ads->Init();
    if (GameServicesManager* services = _gameServicesManager.Get()) services->Init();
    if (AchievementManager* achievements = _achievementManager.Get()) achievements->Init();
    _lifelinesController->Init();
    if (GameHost* host = _gameHost.Get()) host->Init();
    if (SignalSpawner* spawner = _signalSpawner.Get()) spawner->Init();
    if (LevelController* level = _levelController.Get()) level->Init();
    if (GameAudioController* audio = _gameAudioController.Get()) audio->Init();

    const std::vector<ILoader*> loaders{_questionsDataLoader.get(), _quotesDataLoader.get(), _levelLoader,
                                        _friendsDataLoader, _gameThemeDataLoader};
    _configDataLoader = std::make_unique<ConfigDataLoader>();
    _configDataLoader->Init(loaders);
    CheckContent(loaders);
}

void ServiceLocator_Game::CheckContent(const std::vector<ILoader*>& loaders) {
    _contentErrors.clear();
    for (const ILoader* loader : loaders) {
        if (!loader) {
            _contentErrors.emplace_back("a content loader is missing from the scene");
            continue;
        }
        if (std::string error = loader->LoadErrorText(); !error.empty()) _contentErrors.push_back(std::move(error));
    }
    if (_contentErrors.empty()) return;
    for (const std::string& error : _contentErrors) {
        platform::log::Error("GameScene: the game cannot start: " + error);
    }
    platform::log::Error("GameScene: back to the menu");
    // The level is published on the next frame at the earliest, so stopping
    // its set-up here means no game starts at all.
    if (LevelController* level = _levelController.Get()) level->StopSetUp();
    platform::Runtime::Current().Scenes().LoadScene(StringConstants::MENU_SCENE_NAME);
}

void ServiceLocator_Game::AddToDisposables() {
    _disposables.push_back(_gameController.get());
    _disposables.push_back(_lifelinesController.get());
    _disposables.push_back(_moneyController.get());
    _disposables.push_back(_scoreController.get());
    if (SoundManager* sound = _soundManager.Get()) _disposables.push_back(sound);
    if (GameAudioController* audio = _gameAudioController.Get()) _disposables.push_back(audio);
}

void ServiceLocator_Game::OnDestroy() { composition::DisposeAll(_disposables); }

}  // namespace sv
