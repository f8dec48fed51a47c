#pragma once
// One of the four answer buttons of the game screen: the answer's letter and
// text on a plate whose look follows the game view's commands, and a press
// that becomes AnswerTheQuestionSignal.
//
// The six looks (common, shielded, disabled, suspense, right, wrong) each set
// the plate's sprite, the colour of both labels and the icon beside the text;
// the plates differ in outline and shape as well as in colour, and all but
// the common and disabled looks carry an icon, so no look is told by colour
// alone. The template (game_widget_templates.cpp) authors all of them.

#include <string>

#include "core/subscriptions.hpp"
#include "platform/render/color.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace sv {

class EventBus;

enum class AnswerLook { Common, Shielded, Disabled, Suspense, Right, Wrong };

class AnswerWidget : public platform::Named<AnswerWidget, platform::Component> {
public:
    // Authored in the template.
    platform::WeakRef<platform::Text> _answerLetterLabel;
    platform::WeakRef<platform::Text> _answerTextLabel;
    platform::WeakRef<platform::Image> _answerButtonImage;
    platform::WeakRef<platform::Image> _answerStateIcon;  // hidden in a look without an icon

    platform::Sprite _disabledAnswerWidgetSprite, _commonAnswerWidgetSprite, _suspenseAnswerWidgetSprite,
        _rightAnswerWidgetSprite, _wrongAnswerWidgetSprite, _shieldedAnswerWidgetSprite;
    platform::Color _disabledAnswerWidgetTextColor, _commonAnswerWidgetTextColor, _suspenseAnswerWidgetTextColor,
        _rightAnswerWidgetTextColor, _wrongAnswerWidgetTextColor, _shieldedAnswerWidgetTextColor;
    platform::Sprite _disabledAnswerWidgetIcon, _commonAnswerWidgetIcon, _suspenseAnswerWidgetIcon,
        _rightAnswerWidgetIcon, _wrongAnswerWidgetIcon, _shieldedAnswerWidgetIcon;

    // Stores the answer index this widget stands for, makes a press answer
    // with it, and shows the common look. The game view calls it once.
    void Init(int buttonID);
    // The answer's text, laid out at once (shrunk to fit the plate if need be).
    void setText(const std::string& answerText);

    AnswerWidget& SetAsCommon();  // pressable, shield off
    void ShieldAnswer();          // pressable as before, shield on
    void UnshieldAnswer();        // as SetAsCommon
    void DisableAnswer();         // not pressable (fifty-fifty)
    void SuspenseAnswer();        // not pressable (pressed, waiting for the verdict)
    void RightAnswer();           // not pressable
    void WrongAnswer();           // not pressable

    int ButtonID() const { return _buttonID; }
    bool IsShielded() const { return _isShielded; }
    AnswerLook Look() const { return _look; }

protected:
    void Awake() override;
    void OnDestroy() override { _listeners.Clear(); }

private:
    void AnswerTheQuestion(int answerIndex);
    void Apply(AnswerLook look, const platform::Sprite& sprite, platform::Color color, const platform::Sprite& icon);
    void SetInteractable(bool interactable);

    int _buttonID = 0;
    EventBus* _eventBus = nullptr;
    platform::WeakRef<platform::Button> _button;
    bool _isShielded = false;
    AnswerLook _look = AnswerLook::Common;
    Subscriptions _listeners;
};

}  // namespace sv
