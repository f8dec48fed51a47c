#include "ui/game/progress_list_ui_element.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace sv {

void ProgressListUIElement::SetColor(platform::Color color) {
    if (platform::Text* number = _questionNumberText.Get()) number->color = color;
    if (platform::Text* summ = _questionSummText.Get()) summ->color = color;
}

void ProgressListUIElement::SetFireproofSigns(bool shown) {
    if (platform::SceneObject* mark = _fireproofMark.Get()) mark->SetActive(shown);
    if (platform::SceneObject* plate = _fireproofPlate.Get()) plate->SetActive(shown);
}

void ProgressListUIElement::SetMarker(const platform::Sprite& sprite, bool lit) {
    if (platform::Image* point = _questionNumberPoint.Get()) {
        point->sprite = sprite;
        // No sprite: nothing drawn (a picture without one would be a plain box).
        point->SetEnabled(!sprite.Empty());
    }
    if (platform::SceneObject* plate = _currentPlate.Get()) plate->SetActive(lit);
}

void ProgressListUIElement::ResetElement() {
    _fireproof = false;
    SetColor(_standardSummColor);
    SetFireproofSigns(false);
    ResetQuestionNumberPoint();
}

void ProgressListUIElement::ResetQuestionNumberPoint() { SetMarker({}, false); }

void ProgressListUIElement::FireproofSumm() {
    _fireproof = true;
    SetColor(_fireproofSummColor);
    SetFireproofSigns(true);
}

void ProgressListUIElement::FinalfSumm() { FireproofSumm(); }

void ProgressListUIElement::Current() { SetMarker(_questionPointCurrent, true); }

void ProgressListUIElement::Passed() { SetMarker(_questionPointPassed, false); }

}  // namespace sv
