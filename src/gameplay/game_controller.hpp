#pragma once
// Starts a game once the score is ready and stops it on each of its four
// endings (won, money taken, wrong answer, time out), then brings up the
// game-over view. Everything that reacts to the stop (prize and wallet,
// achievements, the countdown, the progress list) has finished before the
// view is asked for.

#include "core/subscriptions.hpp"
#include "core/service_locator.hpp"

namespace sv {

class EventBus;
struct ScoreControllerReadySignal;
struct GameQuestionsCompleteSignal;
struct TakeMoneyAndLeaveSignal;
struct AnswerIncorrectSignal;
struct QuestionTimesUpSignal;
struct AnswerCorrectSignal;

class GameController : public IService, public IDisposable {
public:
    void Init();
    void Dispose() override;

    // Runs last among the reactions to the readiness, so the progress list
    // has marked the fireproof rungs before the game begins.
    void StartGame(const ScoreControllerReadySignal& signal);
    void OnGameQuestionsComplete(const GameQuestionsCompleteSignal& signal);
    void OnTakeMoneyAndLeave(const TakeMoneyAndLeaveSignal& signal);
    void OnAnswerIncorrect(const AnswerIncorrectSignal& signal);
    void OnQuestionTimesUp(const QuestionTimesUpSignal& signal);
    void OnAnswerCorrect(const AnswerCorrectSignal& signal);

private:
    void StopGame();
    void ShowGameOverView();

    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
};

}  // namespace sv
