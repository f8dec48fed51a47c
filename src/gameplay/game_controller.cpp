#include "gameplay/game_controller.hpp"

#include "core/event_bus.hpp"
#include "core/signals.hpp"
#include "ui/common/views_manager.hpp"

namespace sv {

// The game-over screen; found by its class name among the scene's views.
class GameOverView;

void GameController::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<ScoreControllerReadySignal>(*_eventBus, this, &GameController::StartGame, -1);
    _subscriptions.Subscribe<GameQuestionsCompleteSignal>(*_eventBus, this, &GameController::OnGameQuestionsComplete, 0);
    _subscriptions.Subscribe<TakeMoneyAndLeaveSignal>(*_eventBus, this, &GameController::OnTakeMoneyAndLeave, 0);
    _subscriptions.Subscribe<AnswerIncorrectSignal>(*_eventBus, this, &GameController::OnAnswerIncorrect, 0);
    _subscriptions.Subscribe<QuestionTimesUpSignal>(*_eventBus, this, &GameController::OnQuestionTimesUp, 0);
    _subscriptions.Subscribe<AnswerCorrectSignal>(*_eventBus, this, &GameController::OnAnswerCorrect, 0);
}

void GameController::Dispose() {
    if (!_eventBus) return;
    _subscriptions.Clear();
}

void GameController::StartGame(const ScoreControllerReadySignal&) { _eventBus->Invoke(GameStartedSignal()); }

void GameController::OnGameQuestionsComplete(const GameQuestionsCompleteSignal&) {
    StopGame();
    ShowGameOverView();
}

void GameController::OnTakeMoneyAndLeave(const TakeMoneyAndLeaveSignal&) {
    StopGame();
    ShowGameOverView();
}

void GameController::OnAnswerIncorrect(const AnswerIncorrectSignal&) {
    StopGame();
    ShowGameOverView();
}

void GameController::OnQuestionTimesUp(const QuestionTimesUpSignal&) {
    StopGame();
    ShowGameOverView();
}

void GameController::OnAnswerCorrect(const AnswerCorrectSignal&) {}

void GameController::StopGame() { _eventBus->Invoke(GameStopSignal()); }

void GameController::ShowGameOverView() { ViewsManager::Show<GameOverView>(true); }

}  // namespace sv
