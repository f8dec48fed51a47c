#include "gameplay/signal_spawner.hpp"

#include "content/level_data.hpp"
#include "core/event_bus.hpp"
#include "core/signals.hpp"

namespace sv {

void SignalSpawner::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<SetLevelSignal>(*_eventBus, this, &SignalSpawner::SetLevel, 1);
    _subscriptions.Subscribe<GameStartedSignal>(*_eventBus, this, &SignalSpawner::OnGameStarted, 2);
    _subscriptions.Subscribe<GameStopSignal>(*_eventBus, this, &SignalSpawner::OnGameStop, 0);
    _subscriptions.Subscribe<ShowQuestionSignal>(*_eventBus, this, &SignalSpawner::OnShowQuestion, 0);
    _subscriptions.Subscribe<AnswerCorrectSignal>(*_eventBus, this, &SignalSpawner::OnAnswerCorrect, 0);
    _subscriptions.Subscribe<AnswerTheQuestionSignal>(*_eventBus, this, &SignalSpawner::OnAnswerTheQuestion, 0);
    _subscriptions.Subscribe<UseFriendHelpLifelineSignal>(*_eventBus, this, &SignalSpawner::OnUseLifeline, 0);
    _subscriptions.Subscribe<CloseLifelineDialogSignal>(*_eventBus, this, &SignalSpawner::OnCloseLifelineDialog, 0);
}

void SignalSpawner::OnDestroy() {
    if (!_eventBus) return;
    _subscriptions.Clear();
    _eventBus = nullptr;
}

void SignalSpawner::SetLevel(const SetLevelSignal& signal) {
    _questionTimer = signal.LevelData && signal.LevelData->QuestionsTimer();
}

void SignalSpawner::OnGameStarted(const GameStartedSignal&) {}

void SignalSpawner::OnShowQuestion(const ShowQuestionSignal&) {
    if (!_questionTimer) return;
    // A new question (also a replacement) gets the full time and never runs
    // beside an older countdown.
    StopCountdown();
    _questionTimeCountdown = StartRoutine(QuestionTimeCountdown(QUESTION_TIME));
}

void SignalSpawner::OnUseLifeline(const UseFriendHelpLifelineSignal&) {
    if (!_questionTimer || !_questionTimeCountdown) return;
    isQuestionTimerRunning = false;
    platform::RoutineScheduler::Current().Pause(_questionTimeCountdown);
}

void SignalSpawner::OnCloseLifelineDialog(const CloseLifelineDialogSignal&) {
    if (!_questionTimer || !_questionTimeCountdown) return;
    auto& scheduler = platform::RoutineScheduler::Current();
    // A countdown that finished (or was stopped) meanwhile stays so.
    if (!scheduler.IsPaused(_questionTimeCountdown)) return;
    isQuestionTimerRunning = true;
    scheduler.Resume(_questionTimeCountdown);
}

void SignalSpawner::OnAnswerCorrect(const AnswerCorrectSignal&) {
    if (_questionTimer) StopCountdown();
}

void SignalSpawner::OnGameStop(const GameStopSignal&) {
    if (_questionTimer) StopCountdown();
}

void SignalSpawner::OnAnswerTheQuestion(const AnswerTheQuestionSignal& signal) {
    // A shielded answer may leave the question open, so its countdown goes on.
    if (_questionTimer && !signal.Shielded) StopCountdown();
    StartRoutine(AfterAnswerTheQuestionEvents(signal.answerID, signal.Shielded));
}

void SignalSpawner::StopCountdown() {
    isQuestionTimerRunning = false;
    if (_questionTimeCountdown) {
        StopRoutine(_questionTimeCountdown);
        _questionTimeCountdown = {};
    }
}

platform::Routine SignalSpawner::QuestionTimeCountdown(int seconds) {
    isQuestionTimerRunning = true;
    _curTime = static_cast<float>(seconds);
    while (_curTime > 0.0f) {
        co_await platform::Wait(1.0);
        _curTime -= 1.0f;
        _eventBus->Invoke(QuestionTimerTickSignal(_curTime));
    }
    isQuestionTimerRunning = false;
    _eventBus->Invoke(GameTimerFinishedSignal());
}

platform::Routine SignalSpawner::AfterAnswerTheQuestionEvents(int answerID, bool shielded) {
    _eventBus->Invoke(MakeSuspenseSignal(answerID));
    co_await platform::Wait(shielded ? SHIELDED_SUSPENSE : SUSPENSE);
    _eventBus->Invoke(CheckAnswerTheQuestionSignal(answerID, shielded));
    co_await platform::Wait(shielded ? SHIELDED_REVEAL : REVEAL);
    _eventBus->Invoke(AnswerTheQuestionNextSignal(answerID, shielded));
}

}  // namespace sv
