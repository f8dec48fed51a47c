#include "ui/game/lifeline_buttons.hpp"

#include "core/signals_lifelines.hpp"

namespace sv {

void AudienceHelpLifeline::Use() {
    Lifeline::Use();
    Publish(UseAskTheAudienceLifelineSignal());
}

void CanMakeMistakeLifeline::Use() {
    Lifeline::Use();
    Publish(UseCanMakeMistakeSignal());
}

void ChangeQuestionLifeline::Use() {
    Lifeline::Use();
    Publish(ChangeQuestionSignal());
}

void FiftyFiftyLifeline::Use() {
    Lifeline::Use();
    Publish(UseFiftyFiftyLifelineSignal());
}

void FriendHelpLifeline::Use() {
    Lifeline::Use();
    Publish(UseFriendHelpLifelineSignal());
}

}  // namespace sv
