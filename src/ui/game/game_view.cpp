#include "ui/game/game_view.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "core/signals_game.hpp"
#include "core/signals_lifelines.hpp"
#include "core/string_constants.hpp"
#include "platform/input/input_event.hpp"
#include "platform/log/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "services/ad_rewards.hpp"
#include "services/ads_controller.hpp"
#include "ui/common/buttons_builder.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/simple_dialog.hpp"
#include "ui/game/answer_widget.hpp"
#include "ui/game/ask_friend_aside_dialog.hpp"
#include "ui/game/ask_the_audience_aside_dialog.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/drag_select_templates.hpp"
#include "ui/game/game_widget_templates.hpp"
#include "ui/game/lifeline.hpp"
#include "ui/game/lifeline_templates.hpp"
#include "ui/game/lifeline_type.hpp"
#include "ui/game/lifelines_manager.hpp"
#include "ui/game/progress_list_aside_dialog.hpp"
#include "ui/game/question_widget.hpp"

namespace sv {

using platform::kit::SetShown;

namespace kit = platform::kit;
using sc = StringConstants;

namespace {

// A copy of a widget's template put into its place, filling it; null (logged) without a template.
platform::SceneObject* PlaceCopy(const std::string& path, const platform::WeakRef<platform::SceneObject>& socket) {
    platform::SceneObject* parent = socket.Get();
    if (!parent) return nullptr;
    platform::SceneObject* copy = platform::Runtime::Current().Templates().Instantiate(path, *parent);
    if (!copy) {
        platform::log::Error("GameView: no template at " + path);
        return nullptr;
    }
    kit::Place(*copy, kit::Fill());
    return copy;
}

// A dialog button named after its part (two buttons of one dialog never share a name).
std::unique_ptr<platform::SceneObject> DialogButton(const char* name, ButtonIcons icon, const std::string& caption,
                                                    std::function<void()> action) {
    std::unique_ptr<platform::SceneObject> button = ButtonsBuilder::CreateButton(icon, caption, std::move(action));
    if (button) button->SetName(name);
    return button;
}

void SetButtonInteractable(platform::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

// Every answer index the list leaves out; all four when there is no list.
template <typename Fn>
void ForAnswersNotIn(const std::optional<std::vector<int>>& excluded, Fn&& fn) {
    for (int i = 0; i < GameView::kAnswers; ++i) {
        if (excluded && std::find(excluded->begin(), excluded->end(), i) != excluded->end()) continue;
        fn(i);
    }
}

}  // namespace

void GameView::Init() {
    PlaceWidgets();

    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _canvasGroup = Object().GetComponent<platform::CanvasGroup>();

    // The side dialogs live as long as the scene; the ladder follows the game from now on.
    DialogManager::ClearSavedDialogs();
    DialogManager::ShowDialog<AskTheAudienceAsideDialog>();
    DialogManager::ShowDialog<AskFriendAsideDialog>();
    DialogManager::ShowDialog<ProgressListAsideDialog>();

    SubsribeToSignals();
    AttachButtons();
    for (int i = 0; i < static_cast<int>(_answerWidgets.size()); ++i) {
        if (AnswerWidget* widget = Widget(i)) widget->Init(i);
    }
    InstantiateLifelines();
}

void GameView::PlaceWidgets() {
    const std::string folder(kGameWidgetsFolder);
    if (platform::SceneObject* question = PlaceCopy(folder + "QuestionWidget", _questionHolder)) {
        if (auto* widget = question->GetComponent<QuestionWidget>()) {
            _questionNumberText = widget->_questionNumberText;
            _questionText = widget->_questionText;
        }
    }
    _answerWidgets.clear();
    for (int i = 0; i < kAnswers; ++i) {
        platform::SceneObject* answer =
            PlaceCopy(folder + AnswerWidgetName(i), _answerWidgetSockets[static_cast<std::size_t>(i)]);
        _answerWidgets.emplace_back(answer ? answer->GetComponent<AnswerWidget>() : nullptr);
    }
    PlaceCopy(folder + "GameTimerWidget", _timerSocket);
    // The selector's holder lays it out at the size its grid asks for.
    PlaceCopy(folder + std::string(kFireproofSummDragSelectName), _fireproofSummsDragSelectHolder);
}

void GameView::DressForRehearsal(const std::array<std::string_view, kLifelineSockets>& lifelineTypeNames) {
    PlaceWidgets();
    for (int i = 0; i < static_cast<int>(_answerWidgets.size()); ++i) {
        if (AnswerWidget* widget = Widget(i)) widget->SetAsCommon();
    }
    const platform::TemplateRegistry& templates = platform::Runtime::Current().Templates();
    for (std::size_t i = 0; i < kLifelineSockets; ++i) {
        const std::optional<LifelineType> type = LifelineTypeFromName(lifelineTypeNames[i]);
        platform::SceneObject* socket = _lifelinesSockets[i].Get();
        std::unique_ptr<platform::SceneObject> button = type && socket ? templates.Build(LifelineTemplatePath(*type)) : nullptr;
        if (!button) continue;  // an empty socket, as in a game
        button->Transform().localScale = {1.0f, 1.0f};
        kit::Place(socket->AddChild(std::move(button)), kit::Fill());
    }
    HideFireproofSummElements();
    ShowQuestionElements();
    RefreshLayout(_gameElementsHolder.Get());
}

void GameView::InstantiateLifelines() {
    LifelinesManager* manager = LifelinesManager::Instance();
    platform::KeyValueStore& prefs = platform::Runtime::Current().Prefs();
    for (std::size_t i = 0; i < kLifelineSockets; ++i) {
        const std::string key = std::string(sc::SELECTED_LIFELINE) + std::to_string(i);
        const std::string typeName = prefs.GetString(key, "");
        platform::SceneObject* socket = _lifelinesSockets[i].Get();
        if (!manager || !socket) {
            platform::log::Error("GameView: no lifelines manager or no socket for " + key);
            continue;
        }
        LifelinesManager::NewLifeline made = manager->GetLifeline(typeName);
        if (!made) {
            // The socket stays empty; the game goes on with the other lifelines.
            platform::log::Error("GameView: " + key + " holds no lifeline (\"" + typeName + "\")");
            continue;
        }
        made.object->Transform().localScale = {1.0f, 1.0f};
        platform::SceneObject& placed = socket->AddChild(std::move(made.object));
        kit::Place(placed, kit::Fill());
        _lifelinesSceneObjects[i] = &placed;
        _lifelines[i] = made.lifeline;
    }
}

void GameView::SubsribeToSignals() {
    if (!_eventBus) return;
    EventBus& bus = *_eventBus;
    _subscriptions.Subscribe<ShowQuestionSignal>(bus, this, &GameView::UpdateQuestion, 0);
    _subscriptions.Subscribe<GameStartedSignal>(bus, this, &GameView::OnGameStarted, 0);
    _subscriptions.Subscribe<SelectFireproofSummSignal>(bus, this, &GameView::OnSelectFireproofSumm, 0);
    _subscriptions.Subscribe<HideTwoWrongAnswersSignal>(bus, this, &GameView::HideTwoWrongAnswers, 0);
    _subscriptions.Subscribe<ProtectQuestionFromMistakeSignal>(bus, this, &GameView::ProtectFromMistake, 0);
    _subscriptions.Subscribe<RemoveProtectionFromMistakeSignal>(bus, this, &GameView::RemoveProtectionFromMistake, 0);
    _subscriptions.Subscribe<ShowAudienceDecisionSignal>(bus, this, &GameView::OnShowAudienceDecision, 0);
    _subscriptions.Subscribe<ShowChatWithFriendSignal>(bus, this, &GameView::OnShowChatWithFriend, 0);
    _subscriptions.Subscribe<SponsorLifelineSignal>(bus, this, &GameView::OnSponsorLifelineInitiated, 0);
    _subscriptions.Subscribe<MakeSuspenseSignal>(bus, this, &GameView::OnMakeSuspense, 0);
    _subscriptions.Subscribe<ShowRightAnswerSignal>(bus, this, &GameView::OnShowRightAnswer, 0);
    _subscriptions.Subscribe<ShowWrongAnswerSignal>(bus, this, &GameView::OnShowWrongAnswer, 0);
    _subscriptions.Subscribe<OptionSelectedSignal>(bus, this, &GameView::OnFireproofSummSelected, 0);
    _subscriptions.Subscribe<GameTryAgainSignal>(bus, this, &GameView::OnGameTryAgain, 0);
    _subscriptions.Subscribe<RewardSponsorHelpSignal>(bus, this, &GameView::OnRewardSponsorHelp, 0);
    _subscriptions.Subscribe<GameStopSignal>(bus, this, &GameView::OnGameStop, 0);
}

void GameView::AttachButtons() {
    if (platform::Button* exit = _exitGameButton.Get()) {
        // The phone's back button asks the same question.
        exit->BindKey(platform::Key::Escape);
        _subscriptions.Listen(*exit, &platform::Button::onClick, [this] { OpenLeaveDialog(); });
    }
    if (platform::Button* stop = _exitGameWithMoneyButton.Get()) {
        _subscriptions.Listen(*stop, &platform::Button::onClick, [this] { OpenStopDialog(); });
    }
    if (platform::Button* progress = _showProgressListButton.Get()) {
        // L for the ladder: like the button, only while nothing dims or locks it.
        progress->BindKey(platform::Key::L);
        _subscriptions.Listen(*progress, &platform::Button::onClick, [this] { OpenProgressList(); });
    }
}

// --- the signals ---------------------------------------------------------------

void GameView::UpdateQuestion(const ShowQuestionSignal& signal) {
    _judging = false;
    if (platform::Text* number = _questionNumberText.Get()) number->text = std::to_string(signal.qiestionNumber);
    const Question* question = signal.question.get();
    if (platform::Text* text = _questionText.Get()) text->text = question ? question->question : std::string();
    for (int i = 0; i < kAnswers; ++i) {
        AnswerWidget* widget = Widget(i);
        if (!widget) continue;
        widget->SetAsCommon();
        widget->setText(question ? question->answers[static_cast<std::size_t>(i)].answerText : std::string());
    }
    SetInteractable(true);
}

void GameView::OnGameStarted(const GameStartedSignal&) {
    _gameRunning = true;
    EnableGameControlElements();
    HideFireproofSummElements();
    ShowQuestionElements();
    RefreshLayout(_gameElementsHolder.Get());
    EnableLifelines();
}

void GameView::OnSelectFireproofSumm(const SelectFireproofSummSignal&) {
    DisableGameControlElements();
    HideQuestionElements();
    ShowFireproofSummElements();
    RefreshLayout(_gameElementsHolder.Get());
}

void GameView::OnFireproofSummSelected(const OptionSelectedSignal& signal) {
    const std::optional<int> rung = FireproofRungOf(signal.Value);
    if (!rung) {
        platform::log::Error("GameView: the fireproof sum's option \"" + signal.Value + "\" is not a rung number");
        return;
    }
    if (_eventBus) _eventBus->Invoke(FireproofSummSelectedSignal(*rung));
}

void GameView::OnMakeSuspense(const MakeSuspenseSignal& signal) {
    _judging = true;
    SetInteractable(false);
    if (AnswerWidget* widget = Widget(signal.suspensePushedButtonID)) widget->SuspenseAnswer();
}

void GameView::OnShowRightAnswer(const ShowRightAnswerSignal& signal) {
    if (AnswerWidget* widget = Widget(signal.rightAnswerID)) widget->RightAnswer();
}

void GameView::OnShowWrongAnswer(const ShowWrongAnswerSignal& signal) {
    if (AnswerWidget* widget = Widget(signal.wrongAnswerID)) widget->WrongAnswer();
}

void GameView::HideTwoWrongAnswers(const HideTwoWrongAnswersSignal& signal) {
    if (AnswerWidget* widget = Widget(signal.hideAnswerID1)) widget->DisableAnswer();
    if (AnswerWidget* widget = Widget(signal.hideAnswerID2)) widget->DisableAnswer();
}

void GameView::ProtectFromMistake(const ProtectQuestionFromMistakeSignal& signal) {
    ForAnswersNotIn(signal.AnswersExcluded, [this](int i) {
        if (AnswerWidget* widget = Widget(i)) widget->ShieldAnswer();
    });
}

void GameView::RemoveProtectionFromMistake(const RemoveProtectionFromMistakeSignal& signal) {
    SetInteractable(true);
    ForAnswersNotIn(signal.AnswersExcluded, [this](int i) {
        if (AnswerWidget* widget = Widget(i)) widget->SetAsCommon();
    });
}

void GameView::OnShowAudienceDecision(const ShowAudienceDecisionSignal& signal) {
    if (auto* dialog = DialogManager::ShowDialog<AskTheAudienceAsideDialog>()) dialog->Show(signal.audiencePercents);
}

void GameView::OnShowChatWithFriend(const ShowChatWithFriendSignal& signal) {
    if (auto* dialog = DialogManager::ShowDialog<AskFriendAsideDialog>()) {
        dialog->Show(signal.name, signal.photo, signal.messages);
    }
}

void GameView::OnSponsorLifelineInitiated(const SponsorLifelineSignal& signal) {
    CloseGameDialogs();
    SimpleDialog* dialog = DialogManager::CreateDialog<SimpleDialog>();
    if (!dialog) return;
    _sponsorDialog = dialog;
    const bool isTimer = signal.IsTimer;
    dialog->setTitle("Помощь спонсора")
        .setMessage(isTimer ? "К сожалению время на ответ закончилось, но спонсор игры решает дать вам шанс. "
                              "Посмотреть рекламу и продолжить играть дальше?"
                            : "К сожалению вы ответили неверно, но спонсор игры решает дать вам шанс. "
                              "Посмотреть рекламу и продолжить играть дальше?")
        .addButton(DialogButton("NoButton", ButtonIcons::None, "Нет",
                                [this, isTimer] {
                                    if (_gameRunning && _eventBus) {
                                        if (isTimer) {
                                            _eventBus->Invoke(QuestionTimesUpSignal());
                                        } else {
                                            _eventBus->Invoke(AnswerIncorrectSignal());
                                        }
                                    }
                                    CloseDialog(_sponsorDialog);
                                }))
        .addButton(DialogButton("YesButton", ButtonIcons::InterstitialAd, "Да", [this] {
            if (AdsController* ads = ServiceLocator::Current().Get<AdsController>()) {
                ads->ShowRewardedVideo(AdRewards::SponsorHelp);
            }
            CloseDialog(_sponsorDialog);
        }));
    // The offer waits for "Да" or "Нет".
    dialog->SetDismissible(false);
    dialog->Show();
}

void GameView::OnRewardSponsorHelp(const RewardSponsorHelpSignal&) {
    if (!_gameRunning || !_eventBus) return;
    _eventBus->Invoke(SponsorLifelineRewardedSignal());
    _eventBus->Invoke(ChangeQuestionSignal());
}

void GameView::OnGameTryAgain(const GameTryAgainSignal&) {
    _judging = false;
    EnableLifelines();
    // The next game starts from the first question.
    if (platform::Text* number = _questionNumberText.Get()) number->text = std::to_string(1);
}

void GameView::OnGameStop(const GameStopSignal&) {
    _gameRunning = false;
    CloseGameDialogs();
    CloseDialog(_sponsorDialog);
}

// --- the dialogs -------------------------------------------------------------

void GameView::OpenLeaveDialog() {
    SimpleDialog* dialog = DialogManager::CreateDialog<SimpleDialog>();
    if (!dialog) return;
    _leaveDialog = dialog;
    dialog->setTitle("Покинуть игру")
        .setMessage("Вы действительно желаете выйти? Весь прогресс будет утерян.")
        .addButton(DialogButton("StayButton", ButtonIcons::None, "Остаться", [this] { CloseDialog(_leaveDialog); }))
        // Straight to the menu: no game-over view, no prize, no signal.
        .addButton(DialogButton("LeaveButton", ButtonIcons::None, "Выйти",
                                [] { platform::Runtime::Current().Scenes().LoadScene(sc::MENU_SCENE_NAME); }));
    dialog->Show();
}

void GameView::OpenStopDialog() {
    SimpleDialog* dialog = DialogManager::CreateDialog<SimpleDialog>();
    if (!dialog) return;
    _stopDialog = dialog;
    dialog->setTitle("Остановить игру")
        .setMessage("Желаете остановить игру и забрать уже выигранную сумму?")
        .addButton(DialogButton("YesButton", ButtonIcons::None, "Да",
                                [this] {
                                    if (_gameRunning && _eventBus) {
                                        _eventBus->Invoke(TakeMoneyAndLeaveSignal());
                                    }
                                    CloseDialog(_stopDialog);
                                }))
        .addButton(DialogButton("NoButton", ButtonIcons::None, "Нет", [this] { CloseDialog(_stopDialog); }));
    dialog->Show();
}

void GameView::OpenProgressList() {
    if (auto* dialog = DialogManager::ShowDialog<ProgressListAsideDialog>()) dialog->Show();
}

void GameView::CloseGameDialogs() {
    CloseDialog(_leaveDialog);
    CloseDialog(_stopDialog);
    // The kept side dialogs close only when they are on show.
    if (auto* audience = DialogManager::ShowDialog<AskTheAudienceAsideDialog>()) audience->Close();
    if (auto* progress = DialogManager::ShowDialog<ProgressListAsideDialog>()) progress->Close();
}

void GameView::CloseDialog(platform::WeakRef<SimpleDialog>& ref) {
    SimpleDialog* dialog = ref.Get();
    ref.Reset();
    if (dialog && dialog->IsOnShow()) dialog->Close();
}

SimpleDialog* GameView::LeaveDialog() const {
    return _leaveDialog.Get();
}
SimpleDialog* GameView::StopDialog() const {
    return _stopDialog.Get();
}
SimpleDialog* GameView::SponsorDialog() const {
    return _sponsorDialog.Get();
}

// --- the phases --------------------------------------------------------------

void GameView::SetGameControlElements(bool interactable) {
    SetButtonInteractable(_exitGameWithMoneyButton.Get(), interactable);
    SetButtonInteractable(_showProgressListButton.Get(), interactable);
    for (const auto& ref : _lifelines) {
        if (Lifeline* lifeline = ref.Get()) SetButtonInteractable(lifeline->_button.Get(), interactable);
    }
    // Their own looks say used or not; while none can be pressed they are dimmed as well.
    if (platform::CanvasGroup* group = _lifelinesGroup.Get()) group->alpha = interactable ? 1.0f : 0.45f;
}

void GameView::DisableGameControlElements() {
    SetGameControlElements(false);
}
void GameView::EnableGameControlElements() {
    SetGameControlElements(true);
}

void GameView::EnableLifelines() {
    for (const auto& ref : _lifelines) {
        if (Lifeline* lifeline = ref.Get()) lifeline->EnableLifeline();
    }
}

void GameView::ShowFireproofSummElements() {
    SetShown(_fireproofSummsTableHolder, true);
    SetShown(_fireproofSummsDragSelectHolder, true);
}

void GameView::HideFireproofSummElements() {
    SetShown(_fireproofSummsTableHolder, false);
    SetShown(_fireproofSummsDragSelectHolder, false);
}

void GameView::ShowQuestionElements() {
    SetShown(_questionHolder, true);
    SetShown(_answerWidgetsHolder, true);
}

void GameView::HideQuestionElements() {
    SetShown(_questionHolder, false);
    SetShown(_answerWidgetsHolder, false);
}

void GameView::RefreshLayout(platform::SceneObject* layout) {
    if (layout) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void GameView::SetInteractable(bool interactable) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) group->interactable = interactable;
}

AnswerWidget* GameView::Widget(int index) const {
    if (index < 0 || index >= static_cast<int>(_answerWidgets.size())) return nullptr;
    return _answerWidgets[static_cast<std::size_t>(index)].Get();
}

}  // namespace sv
