#include "gameplay/game_controller.hpp"

#include "core/event_bus.hpp"
#include "core/signals.hpp"
#include "ui/common/views_manager.hpp"

namespace sv {

// The game-over screen; found by its class name among the scene's views.
class GameOverView;

void GameController::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _eventBus->Subscribe<ScoreControllerReadySignal>(this, &GameController::StartGame, -1);
    _eventBus->Subscribe<GameQuestionsCompleteSignal>(this, &GameController::OnGameQuestionsComplete, 0);
    _eventBus->Subscribe<TakeMoneyAndLeaveSignal>(this, &GameController::OnTakeMoneyAndLeave, 0);
    _eventBus->Subscribe<AnswerIncorrectSignal>(this, &GameController::OnAnswerIncorrect, 0);
    _eventBus->Subscribe<QuestionTimesUpSignal>(this, &GameController::OnQuestionTimesUp, 0);
    _eventBus->Subscribe<AnswerCorrectSignal>(this, &GameController::OnAnswerCorrect, 0);
}

void GameController::Dispose() {
    if (!_eventBus) return;
    _eventBus->Unsubscribe<ScoreControllerReadySignal>(this, &GameController::StartGame);
    _eventBus->Unsubscribe<GameQuestionsCompleteSignal>(this, &GameController::OnGameQuestionsComplete);
    _eventBus->Unsubscribe<TakeMoneyAndLeaveSignal>(this, &GameController::OnTakeMoneyAndLeave);
    _eventBus->Unsubscribe<AnswerIncorrectSignal>(this, &GameController::OnAnswerIncorrect);
    _eventBus->Unsubscribe<QuestionTimesUpSignal>(this, &GameController::OnQuestionTimesUp);
    _eventBus->Unsubscribe<AnswerCorrectSignal>(this, &GameController::OnAnswerCorrect);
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
