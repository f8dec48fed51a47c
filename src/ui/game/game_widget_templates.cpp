#include "ui/game/game_widget_templates.hpp"

#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/palette.hpp"
#include "ui/game/answer_widget.hpp"
#include "ui/game/game_timer_widget.hpp"
#include "ui/game/question_widget.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::Sprite;
using platform::Vec2;

namespace {

// The answer plate's pointed ends take this share of its height on each side
// (data/art/game/answer_*.svg).
constexpr float kAnswerBevel = 0.30f;
// The question plate's end caps: width over height (question_plate_left.svg).
constexpr float kQuestionCap = 1.0f / 3.0f;

constexpr std::array<std::array<platform::Key, 2>, kAnswersCount> kAnswerKeys{{
    {platform::Key::A, platform::Key::Num1},
    {platform::Key::B, platform::Key::Num2},
    {platform::Key::C, platform::Key::Num3},
    {platform::Key::D, platform::Key::Num4},
}};

// A faded colour for the text of an answer the fifty-fifty took away.
constexpr platform::Color Faded(platform::Color c) { return {c.r, c.g, c.b, 110}; }

void AuthorLooks(AnswerWidget& widget) {
    widget._commonAnswerWidgetSprite = Sprite("game/answer_common");
    widget._shieldedAnswerWidgetSprite = Sprite("game/answer_shielded");
    widget._disabledAnswerWidgetSprite = Sprite("game/answer_disabled");
    widget._suspenseAnswerWidgetSprite = Sprite("game/answer_suspense");
    widget._rightAnswerWidgetSprite = Sprite("game/answer_right");
    widget._wrongAnswerWidgetSprite = Sprite("game/answer_wrong");

    widget._commonAnswerWidgetTextColor = palette::Text;
    widget._shieldedAnswerWidgetTextColor = palette::Text;
    widget._disabledAnswerWidgetTextColor = Faded(palette::Muted);
    widget._suspenseAnswerWidgetTextColor = palette::Background;
    widget._rightAnswerWidgetTextColor = palette::Text;
    widget._wrongAnswerWidgetTextColor = palette::Text;

    widget._shieldedAnswerWidgetIcon = Sprite("game/icon_shielded");
    widget._suspenseAnswerWidgetIcon = Sprite("game/icon_suspense");
    widget._rightAnswerWidgetIcon = Sprite("game/icon_right");
    widget._wrongAnswerWidgetIcon = Sprite("game/icon_wrong");
}

}  // namespace

std::string AnswerWidgetName(int index) { return "AnswerWidget" + std::to_string(index); }

std::unique_ptr<platform::SceneObject> BuildAnswerWidget(const ScreenLayout& layout, int index) {
    const Vec2 size = layout.answerSize;
    const float h = size.y, bevel = h * kAnswerBevel;
    const float letterWidth = h * 0.55f, iconSize = h * 0.46f;

    auto root = std::make_unique<platform::SceneObject>(AnswerWidgetName(index));
    platform::Image& plate = kit::MakePicture(*root, {.raycastTarget = true});
    kit::PreferSize(*root, size.x, size.y);
    auto& button = root->AddComponent<platform::Button>();
    button.transition = platform::Selectable::Transition::ColorTint;
    button.pressedColor = kit::ButtonStyle{}.pressedColor;
    // A plate that cannot be pressed shows its own look, untinted.
    button.disabledColor = button.normalColor;
    for (platform::Key key : kAnswerKeys[static_cast<std::size_t>(index)]) button.BindKey(key);

    // The text comes first: it is what the automation reads as the button's text.
    const float textLeft = bevel * 0.8f + letterWidth + h * 0.04f;
    platform::Text& text = kit::Label(*root, "AnswerTextLabel", "",
                                      {.size = layout.answerTextSize,
                                       .align = platform::TextAnchor::MiddleLeft,
                                       .wrap = true,
                                       .richText = false,
                                       .autoSize = true,
                                       .minSize = layout.answerTextMinSize},
                                      kit::FillWith({textLeft, bevel * 0.7f + iconSize + h * 0.08f, h * 0.1f, h * 0.1f}));
    platform::Text& letter = kit::Label(
        *root, "AnswerLetterLabel", kAnswerLetters[static_cast<std::size_t>(index)],
        {.size = layout.answerTextSize * 1.15f, .fontStyle = platform::FontStyle::Bold,
         .align = platform::TextAnchor::MiddleCenter, .wrap = false, .richText = false},
        kit::At({0.0f, 0.5f}, {letterWidth, h}, {bevel * 0.8f, 0.0f}));
    platform::Image& icon = kit::Picture(*root, "AnswerStateIcon", {.preserveAspect = true},
                                         kit::At({1.0f, 0.5f}, {iconSize, iconSize}, {-bevel * 0.7f, 0.0f}));

    auto& widget = root->AddComponent<AnswerWidget>();
    widget._answerButtonImage = &plate;
    widget._answerTextLabel = &text;
    widget._answerLetterLabel = &letter;
    widget._answerStateIcon = &icon;
    AuthorLooks(widget);
    // The common look until the game view's Init.
    plate.sprite = widget._commonAnswerWidgetSprite;
    // Its other looks are made with the first frame, not when a press turns them on.
    plate.foreseen = {widget._commonAnswerWidgetSprite, widget._shieldedAnswerWidgetSprite,
                      widget._disabledAnswerWidgetSprite, widget._suspenseAnswerWidgetSprite,
                      widget._rightAnswerWidgetSprite, widget._wrongAnswerWidgetSprite};
    text.color = letter.color = widget._commonAnswerWidgetTextColor;
    icon.Object().SetActive(false);
    return root;
}

std::unique_ptr<platform::SceneObject> BuildQuestionWidget(const ScreenLayout& layout) {
    const Vec2 size = layout.questionSize;
    const float h = size.y, cap = h * kQuestionCap;

    auto root = std::make_unique<platform::SceneObject>("QuestionWidget");
    kit::PreferSize(*root, size.x, size.y);
    // A plate of any width: two end caps at their own proportions and a band
    // stretched between them, tucked under the caps so no seam shows.
    kit::Picture(*root, "QuestionPlateMiddle", {.sprite = Sprite(layout.gameView.questionPlateMiddle)},
                 kit::FillWith({cap - 2.0f, cap - 2.0f, 0.0f, 0.0f}));
    kit::Picture(*root, "QuestionPlateLeft", {.sprite = Sprite("game/question_plate_left")},
                 kit::At({0.0f, 0.5f}, {cap, h}));
    kit::Picture(*root, "QuestionPlateRight", {.sprite = Sprite("game/question_plate_right")},
                 kit::At({1.0f, 0.5f}, {cap, h}));

    const float badgeHeight = layout.questionTextSize * 1.3f, badgeTop = h * 0.05f;
    platform::SceneObject& badge =
        kit::Row(*root, "QuestionNumberBadge",
                 {.spacing = badgeHeight * 0.15f, .align = platform::TextAnchor::MiddleCenter},
                 kit::At({0.5f, 1.0f}, {badgeHeight * 3.6f, badgeHeight}, {0.0f, -badgeTop}));
    kit::MakePicture(badge, {.sprite = Sprite("game/question_badge")});
    const kit::LabelStyle badgeText{.size = badgeHeight * 0.52f,
                                    .fontStyle = platform::FontStyle::Bold,
                                    .color = palette::Background,
                                    .align = platform::TextAnchor::MiddleCenter,
                                    .wrap = false,
                                    .richText = false};
    kit::Label(badge, "QuestionNumberCaption", "Вопрос", badgeText);
    platform::Text& number = kit::Label(badge, "QuestionNumberText", "1", badgeText);

    const float side = cap * 0.75f;
    platform::Text& question = kit::Label(*root, "QuestionText", "",
                                          {.size = layout.questionTextSize,
                                           .color = palette::Text,
                                           .align = platform::TextAnchor::MiddleCenter,
                                           .wrap = true,
                                           .richText = false,
                                           .autoSize = true,
                                           .minSize = layout.questionTextMinSize,
                                           .lineSpacing = 1.05f},
                                          kit::FillWith({side, side, badgeTop + badgeHeight + h * 0.03f, h * 0.09f}));

    auto& widget = root->AddComponent<QuestionWidget>();
    widget._questionNumberText = &number;
    widget._questionText = &question;
    return root;
}

std::unique_ptr<platform::SceneObject> BuildGameTimerWidget(const ScreenLayout& layout) {
    const float s = layout.timerSize;
    auto root = std::make_unique<platform::SceneObject>("GameTimerWidget");
    kit::MakePicture(*root, {.sprite = Sprite("game/timer"), .preserveAspect = true});
    kit::PreferSize(*root, s, s);
    platform::Text& text = kit::Label(*root, "TimerText", GameTimerWidget::FullTimeText(),
                                      {.size = s * 0.36f,
                                       .fontStyle = platform::FontStyle::Bold,
                                       .color = palette::GoldLight,
                                       .align = platform::TextAnchor::MiddleCenter,
                                       .wrap = false,
                                       .richText = false},
                                      kit::Fill(s * 0.12f));
    root->AddComponent<GameTimerWidget>()._timerText = &text;
    return root;
}

}  // namespace sv
