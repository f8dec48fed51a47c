#include "ui/game/game_over_view.hpp"

#include <string>

#include "content/game_theme_data.hpp"
#include "content/loader.hpp"
#include "core/event_bus.hpp"
#include "core/prize.hpp"
#include "core/rv_logger.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "core/signals_game.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "services/ads_controller.hpp"
#include "services/game_services_ids.hpp"
#include "services/game_services_manager.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/money_format.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/game_collection_trying_attempts_element.hpp"
#include "ui/game/quote_element.hpp"
#include "ui/game/try_collection_dialog.hpp"

namespace sv {

using platform::kit::SetShown;

class GameView;

namespace {

// Trial games granted by one rewarded video.
constexpr int kTrialGamesPerVideo = 5;
constexpr double kWaitBeforeInterstitial = 1.2;
constexpr double kWaitForInterstitialClose = 2.0;

using sc = StringConstants;

platform::KeyValueStore& Prefs() {
    return platform::Runtime::Current().Prefs();
}

int FocusedCollection() {
    return Prefs().GetInt(sc::FOCUSED_GAME_COLLECTION, 0);
}

std::string TrialKey(int collection) {
    return std::string(sc::GAME_COLLECTION_TRYING_ATTEMPTS) + std::to_string(collection);
}

}  // namespace

void GameOverView::Init() {
    auto& registry = ServiceLocator::Current();
    _eventBus = registry.Get<EventBus>();
    _scoreController = registry.Get<IPrize>();
    if (QuoteElement* quote = _quoteElement.Get()) quote->Init();
    if (_eventBus) {
        _subscriptions.Subscribe<RewardTryingAttemptsSignal>(*_eventBus, this, &GameOverView::OnRewardTryingAttempts,
                                                             0);
        _subscriptions.Subscribe<InterstitialClosedSignal>(*_eventBus, this, &GameOverView::OnInterstitialAdClosed, 0);
    }
    if (platform::Button* button = _tryAgainButton.Get()) {
        _subscriptions.Listen(*button, &platform::Button::onClick, [this] { TryAgain(); });
    }
    if (platform::Button* button = _exitToMenuButton.Get()) {
        _subscriptions.Listen(*button, &platform::Button::onClick,
                              [] { platform::Runtime::Current().Scenes().LoadScene(sc::MENU_SCENE_NAME); });
    }
    if (platform::Button* button = tryButton.Get()) {
        _subscriptions.Listen(*button, &platform::Button::onClick, [this] { OpenTrialDialog(); });
    }
}

void GameOverView::Show() {
    if (QuoteElement* quote = _quoteElement.Get()) quote->ShowQuote();
    if (platform::Text* prize = _prizeText.Get()) {
        prize->text = FormatPrize(_scoreController ? _scoreController->getPrize() : 0);
    }
    View::Show();
    ++_gamesCounter;
    AdsController* ads = ServiceLocator::Current().Get<AdsController>();
    if (_gamesCounter < _showsInterstitialAdEveryGame || !ads || !ads->isInterstitialAdLoaded()) {
        ShowControlButtons();
        return;
    }
    // A routine stops with the view: leaving it (playing again) before the
    // ad was asked for leaves the ad due at the next game-over.
    _waitBeforeInteerstitial = StartRoutine(WaitBeforeInterstitialAd());
}

platform::Routine GameOverView::WaitBeforeInterstitialAd() {
    ShowLoader();
    co_await platform::Wait(kWaitBeforeInterstitial);
    if (AdsController* ads = ServiceLocator::Current().Get<AdsController>()) ads->ShowInterstitial();
    co_await platform::Wait(kWaitForInterstitialClose);
    // The ad never reported its close (none was shown, or it is still up).
    RvLogger::Log("GameOverView", "It's not stopped");
    ShowControlButtons();
}

void GameOverView::OnInterstitialAdClosed(const InterstitialClosedSignal&) {
    StopRoutine(_waitBeforeInteerstitial);
    _waitBeforeInteerstitial = {};
    ShowControlButtons();
    _gamesCounter = 0;
}

void GameOverView::OnRewardTryingAttempts(const RewardTryingAttemptsSignal&) {
    const int collection = FocusedCollection();
    Prefs().SetInt(TrialKey(collection), kTrialGamesPerVideo);
    if (auto* services = ServiceLocator::Current().Get<GameServicesManager>()) {
        services->IncrementAchievement(GameServicesIds::achievement_taster, kTrialGamesPerVideo);
    }
    const int attempts = Prefs().GetInt(TrialKey(collection), 0);
    if (auto* element = _gameCollectionTryingAttemptsElement.Get()) {
        element->Object().SetActive(true);
        element->SetAttemptsAmount(attempts);
    }
    SetShown(tryButton, false);
    SetShown(_tryAgainButton, true);
    RefreshLayout();
}

void GameOverView::TryAgain() {
    ViewsManager::Show<GameView>(true);
    if (_eventBus) _eventBus->Invoke(GameTryAgainSignal());
}

void GameOverView::OpenTrialDialog() {
    if (auto* dialog = DialogManager::ShowDialog<TryCollectionDialog>()) dialog->Show();
}

void GameOverView::ShowControlButtons() {
    const auto* themes = ServiceLocator::Current().Get<IGameThemeDataLoader>();
    const GameThemeData theme = themes ? themes->GetCurrentGameThemeData() : GameThemeData();
    const int collection = FocusedCollection();
    const std::string purchased = std::string(sc::GAME_COLLECTION_PURCHASED) + std::to_string(collection);
    const bool trying = theme.Price() != 0 && Prefs().GetInt(purchased, 0) != 1;
    if (trying) {
        // A count below zero is no trial game left, not a free game for ever.
        const int attempts = Prefs().GetInt(TrialKey(collection), 0);
        if (attempts > 0) {
            SetShown(_tryAgainButton, true);
            if (auto* element = _gameCollectionTryingAttemptsElement.Get()) {
                element->Object().SetActive(true);
                element->SetAttemptsAmount(attempts);
            }
        } else {
            SetShown(_tryAgainButton, false);
            SetShown(_gameCollectionTryingAttemptsElement, false);
            SetShown(tryButton, true);
        }
    } else {
        SetShown(_tryAgainButton, true);
        SetShown(tryButton, false);
        SetShown(_gameCollectionTryingAttemptsElement, false);
    }
    SetShown(_waitButton, false);
    RefreshLayout();
}

void GameOverView::HideControlButtons() {
    SetShown(_tryAgainButton, false);
    SetShown(tryButton, false);
    SetShown(_gameCollectionTryingAttemptsElement, false);
}

void GameOverView::ShowLoader() {
    HideControlButtons();
    SetShown(_waitButton, true);
    RefreshLayout();
}

void GameOverView::RefreshLayout() {
    if (platform::SceneObject* holder = _buttonsHolder.Get()) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*holder);
    }
}

}  // namespace sv
