#pragma once
// Time within a game: the question countdown of a timed game (30 seconds, a
// tick every second, a signal when time is up) and the reveal that follows
// every answer (suspense, reveal, verdict, with fixed pauses). It never
// judges an answer: the game host does, on the signals published here.
//
// The reveal waits 0.8 s then 1.4 s after a shielded answer and 1.4 s then
// 3.0 s after any other, so the verdict comes 2.2 s or 4.4 s after the press.
// Once started, a reveal always runs to its end.
//
// While the friend chat is open the countdown is paused where it is; closing
// the chat resumes it, and the second that was under way ends at once (with
// 12 seconds left when the chat opened, 11 shows the moment it closes).

#include "core/question_time.hpp"
#include "core/service_locator.hpp"
#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/routine.hpp"

namespace sv {

class EventBus;
struct SetLevelSignal;
struct GameStartedSignal;
struct GameStopSignal;
struct ShowQuestionSignal;
struct AnswerCorrectSignal;
struct AnswerTheQuestionSignal;
struct UseFriendHelpLifelineSignal;
struct CloseLifelineDialogSignal;

class SignalSpawner : public platform::Named<SignalSpawner, platform::Component>, public IService {
public:
    static constexpr int QUESTION_TIME = kQuestionTimeSeconds;  // seconds; the level's own timer length is not used
    static constexpr double SHIELDED_SUSPENSE = 0.8;
    static constexpr double SHIELDED_REVEAL = 1.4;
    static constexpr double SUSPENSE = 1.4;
    static constexpr double REVEAL = 3.0;

    void Init();

    // Runs first on the level, so the timer flag is known before a common
    // game asks its first question within the same publication.
    void SetLevel(const SetLevelSignal& signal);
    void OnGameStarted(const GameStartedSignal& signal);
    void OnGameStop(const GameStopSignal& signal);
    void OnShowQuestion(const ShowQuestionSignal& signal);
    void OnAnswerCorrect(const AnswerCorrectSignal& signal);
    void OnAnswerTheQuestion(const AnswerTheQuestionSignal& signal);
    // The friend lifeline was used: the countdown holds.
    void OnUseLifeline(const UseFriendHelpLifelineSignal& signal);
    void OnCloseLifelineDialog(const CloseLifelineDialogSignal& signal);

    bool QuestionTimer() const { return _questionTimer; }
    float CurTime() const { return _curTime; }
    bool isQuestionTimerRunning = false;

protected:
    void OnDestroy() override;

private:
    platform::Routine QuestionTimeCountdown(int seconds);
    platform::Routine AfterAnswerTheQuestionEvents(int answerID, bool shielded);
    void StopCountdown();

    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
    bool _questionTimer = false;
    float _curTime = 0.0f;
    platform::RoutineHandle _questionTimeCountdown;
};

}  // namespace sv
