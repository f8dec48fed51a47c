#pragma once
// The ladder of sums beside the game screen, one row per rung (row index =
// rung number - 1). It follows the game from the moment the game screen makes
// it, open or not: the fireproof rungs when they are fixed, the rung being
// played and those climbed as questions come, and a clean ladder when the
// game stops. The last rung always looks fireproof.

#include <vector>

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "ui/common/dialog.hpp"
#include "ui/game/progress_list_ui_element.hpp"

namespace platform {
class Button;
}

namespace sv {

class EventBus;
struct GameStopSignal;
struct ScoreControllerReadySignal;
struct ShowQuestionSignal;

class ProgressListAsideDialog : public platform::Named<ProgressListAsideDialog, Dialog> {
public:
    // Set by the template: 15 rows, the first rung first.
    std::vector<platform::WeakRef<ProgressListUIElement>> _progressListUIElements;
    platform::WeakRef<platform::Button> _closeButton;

    void Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) override;

    // Slides the list away; nothing when it is not on show (a close replayed
    // on a hidden dialog would hide its next opening).
    void Close() override;

    // The row of a rung (1 to 15), or null.
    ProgressListUIElement* Row(int rung) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitProgressListElements();
    void ShowCurrentQuestion(const ShowQuestionSignal& signal);
    void SetFireproofSumms(const ScoreControllerReadySignal& signal);
    void ResetProgressList(const GameStopSignal& signal);

    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;  // the bus: from Init to teardown
    Subscriptions _listeners;      // the close button: from creation to teardown
};

}  // namespace sv
