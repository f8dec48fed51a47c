#include "ui/game/answer_widget.hpp"

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/text.hpp"

namespace sv {

void AnswerWidget::Awake() { _eventBus = ServiceLocator::Current().Get<EventBus>(); }

void AnswerWidget::Init(int buttonID) {
    _buttonID = buttonID;
    _isShielded = false;
    _button = Object().GetComponent<platform::Button>();
    // A second Init replaces the press action rather than adding another.
    _listeners.Clear();
    if (platform::Button* button = _button.Get()) {
        _listeners.Listen(*button, &platform::Button::onClick, [this] { AnswerTheQuestion(_buttonID); });
    }
    SetAsCommon();
}

void AnswerWidget::setText(const std::string& answerText) {
    platform::Text* label = _answerTextLabel.Get();
    if (!label) return;
    label->text = answerText;
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Object());
    // Fitted now, so the size it is shown at is known before the next frame.
    const platform::Canvas* canvas = platform::RectGeometry::CanvasOf(label->Object());
    label->Layout(platform::RectGeometry::Size(label->Object()), canvas ? canvas->ScaleFactor() : 1.0f);
}

AnswerWidget& AnswerWidget::SetAsCommon() {
    Apply(AnswerLook::Common, _commonAnswerWidgetSprite, _commonAnswerWidgetTextColor, _commonAnswerWidgetIcon);
    SetInteractable(true);
    _isShielded = false;
    return *this;
}

void AnswerWidget::ShieldAnswer() {
    Apply(AnswerLook::Shielded, _shieldedAnswerWidgetSprite, _shieldedAnswerWidgetTextColor,
          _shieldedAnswerWidgetIcon);
    _isShielded = true;
}

void AnswerWidget::UnshieldAnswer() { SetAsCommon(); }

void AnswerWidget::DisableAnswer() {
    Apply(AnswerLook::Disabled, _disabledAnswerWidgetSprite, _disabledAnswerWidgetTextColor,
          _disabledAnswerWidgetIcon);
    SetInteractable(false);
}

void AnswerWidget::SuspenseAnswer() {
    Apply(AnswerLook::Suspense, _suspenseAnswerWidgetSprite, _suspenseAnswerWidgetTextColor,
          _suspenseAnswerWidgetIcon);
    SetInteractable(false);
}

void AnswerWidget::RightAnswer() {
    Apply(AnswerLook::Right, _rightAnswerWidgetSprite, _rightAnswerWidgetTextColor, _rightAnswerWidgetIcon);
    SetInteractable(false);
}

void AnswerWidget::WrongAnswer() {
    Apply(AnswerLook::Wrong, _wrongAnswerWidgetSprite, _wrongAnswerWidgetTextColor, _wrongAnswerWidgetIcon);
    SetInteractable(false);
}

void AnswerWidget::AnswerTheQuestion(int answerIndex) {
    if (!_eventBus) _eventBus = ServiceLocator::Current().Get<EventBus>();
    _eventBus->Invoke(AnswerTheQuestionSignal(answerIndex, _isShielded));
}

void AnswerWidget::Apply(AnswerLook look, const platform::Sprite& sprite, platform::Color color,
                         const platform::Sprite& icon) {
    _look = look;
    if (platform::Image* image = _answerButtonImage.Get()) image->sprite = sprite;
    if (platform::Text* letter = _answerLetterLabel.Get()) letter->color = color;
    if (platform::Text* text = _answerTextLabel.Get()) text->color = color;
    if (platform::Image* stateIcon = _answerStateIcon.Get()) {
        stateIcon->sprite = icon;
        stateIcon->Object().SetActive(!icon.Empty());
    }
}

void AnswerWidget::SetInteractable(bool interactable) {
    if (platform::Button* button = _button.Get()) button->interactable = interactable;
}

}  // namespace sv
