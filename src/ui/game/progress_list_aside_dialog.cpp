#include "ui/game/progress_list_aside_dialog.hpp"

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "platform/ui/button.hpp"
#include "ui/game/aside_strip.hpp"

namespace sv {

void ProgressListAsideDialog::Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) {
    _subscriptions.Clear();  // set up once; a second Init does not subscribe twice
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<ShowQuestionSignal>(*_eventBus, this, &ProgressListAsideDialog::ShowCurrentQuestion, 0);
    _subscriptions.Subscribe<ScoreControllerReadySignal>(*_eventBus, this, &ProgressListAsideDialog::SetFireproofSumms,
                                                         0);
    _subscriptions.Subscribe<GameStopSignal>(*_eventBus, this, &ProgressListAsideDialog::ResetProgressList, 0);
    InitProgressListElements();
    Dialog::Init(modalsHolder, blackTint);
    LetPointerThroughUntilShown(*this);
}

void ProgressListAsideDialog::Awake() {
    Dialog::Awake();
    if (platform::Button* close = _closeButton.Get()) {
        _listeners.Listen(*close, &platform::Button::onClick, [this] { Close(); });
    }
}

void ProgressListAsideDialog::OnDestroy() {
    _subscriptions.Clear();
    _listeners.Clear();
    Dialog::OnDestroy();
}

void ProgressListAsideDialog::Close() {
    if (IsOnShow()) Dialog::Close();
}

ProgressListUIElement* ProgressListAsideDialog::Row(int rung) const {
    if (rung < 1 || rung > static_cast<int>(_progressListUIElements.size())) return nullptr;
    return _progressListUIElements[static_cast<std::size_t>(rung - 1)].Get();
}

void ProgressListAsideDialog::InitProgressListElements() {
    for (const auto& row : _progressListUIElements) {
        if (ProgressListUIElement* element = row.Get()) element->ResetElement();
    }
    if (ProgressListUIElement* last = Row(static_cast<int>(_progressListUIElements.size()))) last->FinalfSumm();
}

// Rungs outside the ladder (a level longer than the list) are not shown.
void ProgressListAsideDialog::SetFireproofSumms(const ScoreControllerReadySignal& signal) {
    for (int rung : signal.ImmutableSumms) {
        if (ProgressListUIElement* row = Row(rung)) row->FireproofSumm();
    }
}

void ProgressListAsideDialog::ShowCurrentQuestion(const ShowQuestionSignal& signal) {
    const int n = signal.qiestionNumber;
    if (ProgressListUIElement* current = Row(n)) current->Current();
    if (n != 1) {
        if (ProgressListUIElement* passed = Row(n - 1)) passed->Passed();
    }
}

void ProgressListAsideDialog::ResetProgressList(const GameStopSignal&) { InitProgressListElements(); }

}  // namespace sv
