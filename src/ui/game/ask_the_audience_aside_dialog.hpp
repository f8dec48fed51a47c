#pragma once
// The audience vote beside the game screen: one bar and one percentage per
// answer, A to D. Closing it resumes nothing: the question timer runs on
// while the player reads it.

#include <array>
#include <vector>

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "ui/common/dialog.hpp"

namespace platform {
class Button;
class Slider;
class Text;
}  // namespace platform

namespace sv {

class AskTheAudienceAsideDialog : public platform::Named<AskTheAudienceAsideDialog, Dialog> {
public:
    // Set by the template; the labels and bars of answers A to D.
    platform::WeakRef<platform::Text> _aPercentsText;
    platform::WeakRef<platform::Text> _bPercentsText;
    platform::WeakRef<platform::Text> _cPercentsText;
    platform::WeakRef<platform::Text> _dPercentsText;
    std::array<platform::WeakRef<platform::Slider>, 4> _sliders{};
    platform::WeakRef<platform::Button> _closeButton;

    void Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) override;
    // Opens the dialog with the share of the vote of each answer, in answer order.
    void Show(const std::vector<int>& audienceDecisionPercents);
    using Dialog::Show;
    // Slides the vote away; nothing when it is not on show (a close replayed
    // on a hidden dialog would hide its next opening).
    void Close() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FillPercents(const std::vector<int>& percents);
    void FillSliders(const std::vector<int>& percents);

    Subscriptions _subscriptions;
};

}  // namespace sv
