#pragma once
// The screen after every game of the game scene: the prize, a quote, and the
// ways on. Play again (the same collection, while it is free, bought or has
// trial games left), earn trial games with a video (a collection being tried
// with none left), or go back to the menu, which is always offered.
//
// Every `_showsInterstitialAdEveryGame` game-overs an interstitial is due:
// when one is loaded the view first shows only a waiting sign and the exit,
// asks for the ad after 1.2 s and offers the buttons when the ad reports its
// close (or 2 s after asking, if it never does). The count starts again only
// when an ad has closed, so a game-over without a loaded ad leaves it due.

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"
#include "ui/common/view.hpp"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform

namespace sv {

class EventBus;
class GameCollectionTryingAttemptsElement;
class QuoteElement;
class IPrize;
struct InterstitialClosedSignal;
struct RewardTryingAttemptsSignal;

class GameOverView : public platform::Named<GameOverView, View> {
public:
    // Set by the template.
    platform::WeakRef<platform::SceneObject> _buttonsHolder;
    platform::WeakRef<platform::Button> tryButton;
    platform::WeakRef<GameCollectionTryingAttemptsElement> _gameCollectionTryingAttemptsElement;
    platform::WeakRef<platform::Text> _prizeText;
    platform::WeakRef<QuoteElement> _quoteElement;
    platform::WeakRef<platform::Button> _tryAgainButton;
    platform::WeakRef<platform::Button> _exitToMenuButton;
    platform::WeakRef<platform::Button> _waitButton;
    int _showsInterstitialAdEveryGame = 1;

    void Init() override;
    void Show() override;

    // Game-overs since the last interstitial closed.
    int GamesCounter() const { return _gamesCounter; }

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnRewardTryingAttempts(const RewardTryingAttemptsSignal& signal);
    void OnInterstitialAdClosed(const InterstitialClosedSignal& signal);
    void TryAgain();
    void OpenTrialDialog();

    void ShowControlButtons();
    void HideControlButtons();
    void ShowLoader();
    platform::Routine WaitBeforeInterstitialAd();
    void RefreshLayout();

    EventBus* _eventBus = nullptr;
    IPrize* _scoreController = nullptr;  // the score controller, by what it tells the screen
    int _gamesCounter = 0;
    platform::RoutineHandle _waitBeforeInteerstitial{};
    Subscriptions _subscriptions;
};

}  // namespace sv
