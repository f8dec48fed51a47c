#pragma once
// The game scene's sound cues: the question music (a once-played, saved
// track in timed games, a loop in untimed ones), the friend-chat music and
// the one-shot cues of answering and of the lifelines, all through the
// sound manager.

#include <optional>
#include <string_view>

#include "core/service_locator.hpp"
#include "core/signal_handler.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class EventBus;
class SoundManager;
struct ShowQuestionSignal;
struct UseFriendHelpLifelineSignal;
struct CloseLifelineDialogSignal;
struct AnswerTheQuestionSignal;
struct MakeSuspenseSignal;
struct ProtectQuestionFromMistakeSignal;
struct RemoveProtectionFromMistakeSignal;
struct HideTwoWrongAnswersSignal;
struct ChangeQuestionSignal;
struct TakeMoneyAndLeaveSignal;

class GameAudioController : public platform::Named<GameAudioController, platform::Component>, public IService, public IDisposable {
public:
    // Takes the bus, reads whether games are timed, subscribes the handlers.
    void Init();
    // Unsubscribes them and stops the question music of this scene's mode.
    void Dispose() override;

    bool QuestionTimer() const { return _questionTimer; }

    void OnShowQuestion(const ShowQuestionSignal& signal);
    void OnUseFriendHelpLifeline(const UseFriendHelpLifelineSignal& signal);
    void OnCloseLifelineDialog(const CloseLifelineDialogSignal& signal);
    void OnAnswerTheQuestion(const AnswerTheQuestionSignal& signal);
    void OnMakeSuspense(const MakeSuspenseSignal& signal);
    void OnProtectQuestionFromMistake(const ProtectQuestionFromMistakeSignal& signal);
    void OnRemoveProtectionFromMistake(const RemoveProtectionFromMistakeSignal& signal);
    void OnHideTwoWrongAnswers(const HideTwoWrongAnswersSignal& signal);
    void OnChangeQuestion(const ChangeQuestionSignal& signal);
    void OnTakeMoneyAndLeave(const TakeMoneyAndLeaveSignal& signal);

private:
    static SoundManager& Sound();
    // Ends the question music of this scene's mode.
    void StopQuestionMusic();
    // Holds the question music where it is / lets it go on.
    void PauseQuestionMusic();
    void ContinueQuestionMusic();

    EventBus* _eventBus = nullptr;
    // The handler subscribed for each signal, kept so the very same one is
    // unsubscribed. (makeSuspenceHandler is spelled so.)
    std::optional<SignalHandler> showQuestionHandler;
    std::optional<SignalHandler> useFriendHelpLifelineHandler;
    std::optional<SignalHandler> closeLifelineDialogHandler;
    std::optional<SignalHandler> answerTheQuestionHandler;
    std::optional<SignalHandler> makeSuspenceHandler;
    std::optional<SignalHandler> shieldHandler;
    std::optional<SignalHandler> removeShieldHandler;
    std::optional<SignalHandler> fiftyFiftyLifelineHandler;
    std::optional<SignalHandler> changeQuestionLifelineHandler;
    std::optional<SignalHandler> takeMoneyAndLeaveHandler;
    bool _questionTimer = true;
};

}  // namespace sv
