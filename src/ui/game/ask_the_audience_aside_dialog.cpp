#include "ui/game/ask_the_audience_aside_dialog.hpp"

#include <string>

#include "platform/ui/button.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "ui/game/aside_strip.hpp"

namespace sv {

void AskTheAudienceAsideDialog::Awake() {
    Dialog::Awake();
    if (platform::Button* close = _closeButton.Get()) {
        _subscriptions.Listen(*close, &platform::Button::onClick, [this] { Close(); });
    }
}

void AskTheAudienceAsideDialog::OnDestroy() {
    _subscriptions.Clear();
    Dialog::OnDestroy();
}

void AskTheAudienceAsideDialog::Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) {
    Dialog::Init(modalsHolder, blackTint);
    LetPointerThroughUntilShown(*this);
}

void AskTheAudienceAsideDialog::Show(const std::vector<int>& audienceDecisionPercents) {
    Dialog::Show();
    FillPercents(audienceDecisionPercents);
    FillSliders(audienceDecisionPercents);
}

void AskTheAudienceAsideDialog::Close() {
    if (IsOnShow()) Dialog::Close();
}

// A vote shorter than four answers leaves the missing ones as they were.
void AskTheAudienceAsideDialog::FillPercents(const std::vector<int>& percents) {
    const platform::WeakRef<platform::Text>* labels[] = {&_aPercentsText, &_bPercentsText, &_cPercentsText,
                                                         &_dPercentsText};
    for (std::size_t i = 0; i < 4 && i < percents.size(); ++i) {
        if (platform::Text* label = labels[i]->Get()) label->text = std::to_string(percents[i]) + "%";
    }
}

void AskTheAudienceAsideDialog::FillSliders(const std::vector<int>& percents) {
    for (std::size_t i = 0; i < _sliders.size() && i < percents.size(); ++i) {
        if (platform::Slider* slider = _sliders[i].Get()) {
            slider->maxValue = 100.0f;
            slider->SetValue(static_cast<float>(percents[i]), false);
        }
    }
}

}  // namespace sv
