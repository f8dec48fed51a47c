#pragma once
// The screen a game is played on: the question and its four answers, the
// three lifelines the player chose in the menu, the timer, and the buttons
// to leave, to stop with the money and to open the ladder of sums; in a
// risky game, before the first question, the drag selector of the fireproof
// sum. It owns no rule: it shows what the game's signals say and turns the
// player's presses into signals.
//
// The view moves through four phases, all entered by signals:
//
//   choosing the fireproof sum  SelectFireproofSummSignal: the selector and
//                               its heading instead of the question; the
//                               stop, ladder and lifeline buttons not
//                               pressable (leaving still is);
//   question open               GameStartedSignal, each ShowQuestionSignal;
//   answer locked               MakeSuspenseSignal: nothing on the view can
//                               be pressed until the next question;
//   open again                  RemoveProtectionFromMistakeSignal, after the
//                               shield took a wrong answer.
//
// It asks the two exit questions and the sponsor's offer in simple dialogs.
// The offer must be answered: neither Escape nor a tap beside it closes it.
// When the game stops or the sponsor's offer comes, every dialog of the
// view still open (leave, stop, the audience, the ladder) closes first, so
// none is left over the offer or the game-over view and none can end a game
// that has already ended.
//
// Escape on the view (the phone's back button) asks whether to leave.
//
// The widgets are copies of their templates (Prefabs/UI/Game/…): the view's
// template holds the places for them, and Init puts the question, the four
// answers, the timer, the selector and the three lifeline buttons there.

#include <array>
#include <string_view>
#include <vector>

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "ui/common/view.hpp"

namespace platform {
class Button;
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace platform

namespace sv {

class AnswerWidget;
class EventBus;
class Lifeline;
class SimpleDialog;
struct GameStartedSignal;
struct GameStopSignal;
struct GameTryAgainSignal;
struct HideTwoWrongAnswersSignal;
struct MakeSuspenseSignal;
struct OptionSelectedSignal;
struct ProtectQuestionFromMistakeSignal;
struct RemoveProtectionFromMistakeSignal;
struct RewardSponsorHelpSignal;
struct SelectFireproofSummSignal;
struct ShowAudienceDecisionSignal;
struct ShowChatWithFriendSignal;
struct ShowQuestionSignal;
struct ShowRightAnswerSignal;
struct ShowWrongAnswerSignal;
struct SponsorLifelineSignal;

class GameView : public platform::Named<GameView, View> {
public:
    static constexpr int kLifelineSockets = 3;
    static constexpr int kAnswers = 4;

    // Set by the template.
    platform::WeakRef<platform::Button> _exitGameButton;
    platform::WeakRef<platform::Button> _exitGameWithMoneyButton;
    platform::WeakRef<platform::Button> _showProgressListButton;
    std::array<platform::WeakRef<platform::SceneObject>, kLifelineSockets> _lifelinesSockets{};
    // Dims the lifelines while they cannot be pressed (the fireproof choice).
    platform::WeakRef<platform::CanvasGroup> _lifelinesGroup;
    platform::WeakRef<platform::SceneObject> _questionHolder;
    platform::WeakRef<platform::SceneObject> _answerWidgetsHolder;
    platform::WeakRef<platform::SceneObject> _fireproofSummsTableHolder;
    platform::WeakRef<platform::SceneObject> _fireproofSummsDragSelectHolder;
    platform::WeakRef<platform::SceneObject> _gameElementsHolder;
    // The places Init fills with copies of the widgets' templates.
    std::array<platform::WeakRef<platform::SceneObject>, kAnswers> _answerWidgetSockets{};
    platform::WeakRef<platform::SceneObject> _timerSocket;

    // Set by Init from the copies it places.
    platform::WeakRef<platform::Text> _questionNumberText;
    platform::WeakRef<platform::Text> _questionText;
    std::vector<platform::WeakRef<AnswerWidget>> _answerWidgets;  // index = answer index = button id
    std::array<platform::WeakRef<platform::SceneObject>, kLifelineSockets> _lifelinesSceneObjects{};
    std::array<platform::WeakRef<Lifeline>, kLifelineSockets> _lifelines{};

    void Init() override;
    // The view as a game's first question finds it, put together without a
    // game on a copy that never wakes (nothing subscribed, nothing started):
    // its widgets in their places, these lifelines (type names) in their
    // sockets, the question and answers showing. The menu lays such a copy
    // out and draws it into a recorder, to have the game's art made ahead.
    void DressForRehearsal(const std::array<std::string_view, kLifelineSockets>& lifelineTypeNames);

    // The reactions to the game's signals.
    void UpdateQuestion(const ShowQuestionSignal& signal);
    void OnGameStarted(const GameStartedSignal& signal);
    void OnSelectFireproofSumm(const SelectFireproofSummSignal& signal);
    void HideTwoWrongAnswers(const HideTwoWrongAnswersSignal& signal);
    void ProtectFromMistake(const ProtectQuestionFromMistakeSignal& signal);
    void RemoveProtectionFromMistake(const RemoveProtectionFromMistakeSignal& signal);
    void OnShowAudienceDecision(const ShowAudienceDecisionSignal& signal);
    void OnShowChatWithFriend(const ShowChatWithFriendSignal& signal);
    void OnSponsorLifelineInitiated(const SponsorLifelineSignal& signal);
    void OnMakeSuspense(const MakeSuspenseSignal& signal);
    void OnShowRightAnswer(const ShowRightAnswerSignal& signal);
    void OnShowWrongAnswer(const ShowWrongAnswerSignal& signal);
    void OnFireproofSummSelected(const OptionSelectedSignal& signal);
    void OnGameTryAgain(const GameTryAgainSignal& signal);
    void OnRewardSponsorHelp(const RewardSponsorHelpSignal& signal);
    void OnGameStop(const GameStopSignal& signal);

    // The dialogs the view has open (null when none).
    SimpleDialog* LeaveDialog() const;
    SimpleDialog* StopDialog() const;
    SimpleDialog* SponsorDialog() const;
    // Whether the game may end within seconds: an answer is being judged
    // (until the next question), or the stop or sponsor dialog is open.
    bool EndMayBeNear() const { return _judging || StopDialog() || SponsorDialog(); }

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void PlaceWidgets();
    void InstantiateLifelines();
    void SubsribeToSignals();
    void AttachButtons();

    void DisableGameControlElements();
    void EnableGameControlElements();
    void SetGameControlElements(bool interactable);
    void EnableLifelines();
    void ShowFireproofSummElements();
    void HideFireproofSummElements();
    void ShowQuestionElements();
    void HideQuestionElements();
    void RefreshLayout(platform::SceneObject* layout);
    void SetInteractable(bool interactable);
    AnswerWidget* Widget(int index) const;

    void OpenLeaveDialog();
    void OpenStopDialog();
    void OpenProgressList();
    void CloseGameDialogs();
    static void CloseDialog(platform::WeakRef<SimpleDialog>& dialog);

    EventBus* _eventBus = nullptr;
    platform::WeakRef<platform::CanvasGroup> _canvasGroup;
    platform::WeakRef<SimpleDialog> _leaveDialog;
    platform::WeakRef<SimpleDialog> _stopDialog;
    platform::WeakRef<SimpleDialog> _sponsorDialog;
    // From the game's start to its stop: only then do the view's endings and
    // the sponsor's reward act.
    bool _gameRunning = false;
    bool _judging = false;  // from a press on an answer to the next question
    Subscriptions _subscriptions;
};

}  // namespace sv
