#include "ui/game/aside_game_dialog_templates.hpp"

#include <optional>
#include <string>
#include <vector>

#include "content/content_error.hpp"
#include "content/level_config.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/look.hpp"
#include "ui/common/money_format.hpp"
#include "ui/game/ask_friend_aside_dialog.hpp"
#include "ui/game/ask_the_audience_aside_dialog.hpp"
#include "ui/game/aside_strip.hpp"
#include "ui/game/progress_list_aside_dialog.hpp"
#include "ui/game/rounded_plate.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::SceneObject;
using platform::Sprite;
using platform::TextAnchor;

namespace {

constexpr int kRungs = 15;
constexpr const char* kLetters[] = {"A", "B", "C", "D"};

void Flexible(SceneObject& object, float width, float height) {
    auto* e = object.GetComponent<platform::LayoutElement>();
    if (!e) e = &object.AddComponent<platform::LayoutElement>();
    e->flexibleWidth = width;
    e->flexibleHeight = height;
}

// --- The audience vote -------------------------------------------------------

// One answer's column: its share over its bar, its letter under it.
void AudienceColumn(AskTheAudienceAsideDialog& dialog, SceneObject& row, const ScreenLayout& layout, int i) {
    const AsideGameDialogsLayout& g = layout.asideGame;
    const std::string letter = kLetters[i];
    const float width = g.barWidth * 1.45f;
    SceneObject& column = kit::Column(row, "Answer" + std::to_string(i),
                                      {.spacing = 10, .align = TextAnchor::LowerCenter, .expandWidth = true});
    kit::PreferSize(column, width, -1);

    platform::Text& percents = kit::Label(column, letter + "PercentsText", "",
                                          {.size = g.percentSize, .fontStyle = platform::FontStyle::Bold,
                                           .color = palette::GoldLight, .align = TextAnchor::MiddleCenter,
                                           .wrap = false});
    kit::PreferSize(percents.Object(), -1, g.percentSize * 1.4f);

    // The bar: a well with a gold column that rises to the share (of 100).
    SceneObject& holder = kit::Row(column, "Bar" + std::to_string(i), {.align = TextAnchor::MiddleCenter});
    kit::PreferSize(holder, -1, g.barHeight);
    SceneObject& bar = kit::Child(holder, "Slider" + std::to_string(i));
    kit::PreferSize(bar, g.barWidth, g.barHeight);
    kit::MakePicture(bar, {.sprite = Sprite("game/audience_bar_track")});
    auto& slider = bar.AddComponent<platform::Slider>();
    slider.direction = platform::Slider::Direction::BottomToTop;
    slider.maxValue = 100.0f;
    slider.wholeNumbers = true;
    slider.interactable = false;  // it shows the vote; nobody sets it
    slider.focusable = false;
    slider.transition = platform::Selectable::Transition::None;
    const float inset = g.barWidth * 0.09f;
    SceneObject& area = kit::Child(bar, "FillArea" + std::to_string(i), kit::Fill(inset));
    SceneObject& fill = kit::Child(area, "Fill" + std::to_string(i),
                                   {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .size = {0, 0}});
    kit::MakePicture(fill, {.sprite = Sprite("game/audience_bar_fill")});
    slider.fillRect = &fill;

    kit::Label(column, letter + "Letter", letter,
               {.size = g.letterSize, .fontStyle = platform::FontStyle::Bold, .color = palette::Gold,
                .align = TextAnchor::MiddleCenter, .wrap = false});

    const platform::WeakRef<platform::Text> ref(percents);
    switch (i) {
        case 0: dialog._aPercentsText = ref; break;
        case 1: dialog._bPercentsText = ref; break;
        case 2: dialog._cPercentsText = ref; break;
        default: dialog._dPercentsText = ref; break;
    }
    dialog._sliders[static_cast<std::size_t>(i)] = &slider;
}

// --- The chat -----------------------------------------------------------------

struct BubbleLook {
    const char* name;
    platform::Color fill;
    platform::Color text;
    bool mine;
};

constexpr BubbleLook kFriendBubble{"Friend", palette::Line, palette::Text, false};
constexpr BubbleLook kMineBubble{"Mine", palette::Gold, palette::Background, true};

// A group of one side's bubbles: they stack on that side, leaving the other
// side free, and the last one ends in a tail towards its writer.
std::unique_ptr<SceneObject> BuildMessagesGroup(const ScreenLayout& layout, const BubbleLook& look) {
    const AsideGameDialogsLayout& g = layout.asideGame;
    auto group = std::make_unique<SceneObject>(std::string(look.name) + "MessagesContainer");
    const float inset = g.bubbleInset;
    kit::MakeColumn(*group, {.padding = {look.mine ? inset : 0.0f, look.mine ? 0.0f : inset, 0, 0},
                             .expandWidth = true});
    // The bubbles go into the group's first child.
    SceneObject& bubbles = group->CreateChild(std::string(look.name) + "Messages");
    kit::MakeColumn(bubbles, {.spacing = g.bubbleSpacing,
                              .align = look.mine ? TextAnchor::UpperRight : TextAnchor::UpperLeft});
    const float tail = g.bubbleRadius * 1.5f;
    const float out = g.bubbleRadius * 0.6f;
    SceneObject& tailObject =
        kit::Child(bubbles, "Tail", kit::At({look.mine ? 1.0f : 0.0f, 0.0f}, {tail, tail}, {look.mine ? out : -out, 0}));
    kit::IgnoreLayout(tailObject);
    kit::MakePicture(tailObject, {.sprite = Sprite(look.mine ? "game/chat_tail_mine" : "game/chat_tail_friend"),
                                  .color = look.fill});
    return group;
}

std::unique_ptr<SceneObject> BuildMessage(const ScreenLayout& layout, const BubbleLook& look) {
    const AsideGameDialogsLayout& g = layout.asideGame;
    auto bubble = std::make_unique<SceneObject>(std::string(look.name) + "Message");
    const float pad = g.bubblePadding;
    kit::MakeColumn(*bubble, {.padding = {pad * 1.2f, pad * 1.2f, pad * 0.8f, pad * 0.8f}});
    RoundedPlate(*bubble, "Plate", look.fill, g.bubbleRadius);
    kit::Label(*bubble, "MessageText", "",
               {.size = g.bubbleTextSize, .color = look.text, .align = TextAnchor::UpperLeft, .lineSpacing = 1.05f});
    return bubble;
}

// --- The ladder -----------------------------------------------------------------

// The numbers and sums of the rungs, from the level record.
struct Rung {
    std::string number;
    std::string summ;
};

std::vector<Rung> LadderTexts() {
    std::vector<Rung> rungs(kRungs);
    for (int i = 0; i < kRungs; ++i) rungs[static_cast<std::size_t>(i)].number = std::to_string(i + 1);
    if (!platform::Runtime::HasCurrent()) return rungs;
    try {
        const LevelConfig level = LevelConfig::Load(platform::Runtime::Current().Res());
        const auto& numbers = level.LevelData()->QuestionNumbers();
        const auto& tree = level.LevelData()->MoneyTree();
        for (std::size_t i = 0; i < rungs.size(); ++i) {
            if (i < numbers.size()) rungs[i].number = std::to_string(numbers[i]);
            if (i < tree.size()) rungs[i].summ = FormatPrice(tree[i]);
        }
    } catch (const ContentError&) {
        // The level loader reports the broken record; the ladder shows its numbers only.
    }
    return rungs;
}

ProgressListUIElement& LadderRow(SceneObject& rows, const ScreenLayout& layout, int index, const Rung& rung) {
    const AsideGameDialogsLayout& g = layout.asideGame;
    const std::string n = std::to_string(index);
    SceneObject& row = kit::Row(rows, "ProgressListUIElement" + n,
                                {.spacing = 18, .padding = {18, 18, 0, 0}, .align = TextAnchor::MiddleLeft});
    kit::PreferSize(row, -1, g.rowHeight);
    auto& element = row.AddComponent<ProgressListUIElement>();

    SceneObject& fireproofPlate = kit::Child(row, "FireproofPlate" + n);
    kit::IgnoreLayout(fireproofPlate);
    kit::MakePicture(fireproofPlate, {.sprite = Sprite("game/progress_row_fireproof")});
    SceneObject& currentPlate = kit::Child(row, "CurrentPlate" + n);
    kit::IgnoreLayout(currentPlate);
    kit::MakePicture(currentPlate, {.sprite = Sprite("game/progress_row_current")});

    SceneObject& point = kit::Child(row, "QuestionNumberPoint" + n);
    kit::PreferSize(point, g.markerSize, g.markerSize);
    platform::Image& pointImage = kit::MakePicture(point, {.preserveAspect = true});

    const kit::LabelStyle text{.size = g.rowTextSize, .fontStyle = platform::FontStyle::Bold,
                               .align = TextAnchor::MiddleRight, .wrap = false};
    platform::Text& number = kit::Label(row, "QuestionNumberText" + n, rung.number, text);
    kit::PreferSize(number.Object(), g.rowNumberWidth, g.rowHeight);
    platform::Text& summ = kit::Label(row, "QuestionSummText" + n, rung.summ, text);
    kit::PreferSize(summ.Object(), -1, g.rowHeight);
    Flexible(summ.Object(), 1, -1);

    SceneObject& slot = kit::Child(row, "FireproofSlot" + n);
    kit::PreferSize(slot, g.markerSize, g.markerSize);
    SceneObject& mark = kit::Child(slot, "FireproofMark" + n);
    kit::MakePicture(mark, {.sprite = Sprite("game/progress_fireproof"), .preserveAspect = true});

    element._questionNumberText = &number;
    element._questionSummText = &summ;
    element._questionNumberPoint = &pointImage;
    element._questionPointCurrent = Sprite("game/progress_marker_current");
    element._questionPointPassed = Sprite("game/progress_marker_passed");
    element._standardSummColor = palette::Text;
    element._fireproofSummColor = palette::Gold;
    element._fireproofMark = &mark;
    element._fireproofPlate = &fireproofPlate;
    element._currentPlate = &currentPlate;
    element.Init();
    return element;
}

}  // namespace

std::unique_ptr<SceneObject> BuildAskTheAudienceAsideDialog(const ScreenLayout& layout) {
    DialogFrame frame = DialogFrame::Aside("AskTheAudienceAsideDialog", layout, kAudienceDialogSide);
    auto& dialog = frame.Attach<AskTheAudienceAsideDialog>();
    ShapeStrip(frame, layout, TextAnchor::MiddleCenter);
    StripTitle(frame, layout, "Помощь зала", "Так ответили зрители в студии");
    SceneObject& sliders = kit::Row(frame.Panel(), "Sliders",
                                    {.spacing = layout.asideGame.spacing, .align = TextAnchor::MiddleCenter});
    for (int i = 0; i < 4; ++i) AudienceColumn(dialog, sliders, layout, i);
    dialog._closeButton = &StripCloseButton(frame, layout);
    return frame.Take();
}

std::unique_ptr<SceneObject> BuildAskFriendAsideDialog(const ScreenLayout& layout) {
    const AsideGameDialogsLayout& g = layout.asideGame;
    DialogFrame frame = DialogFrame::Aside("AskFriendAsideDialog", layout, kFriendDialogSide);
    auto& dialog = frame.Attach<AskFriendAsideDialog>();
    ShapeStrip(frame, layout, TextAnchor::UpperCenter);

    // The friend: portrait, name and what the chat is for.
    SceneObject& header = kit::Row(frame.Panel(), "FriendHeader", {.spacing = 28, .align = TextAnchor::MiddleLeft});
    kit::PreferSize(header, -1, g.photoSize);
    SceneObject& photo = kit::Child(header, "FriendPhoto");
    kit::PreferSize(photo, g.photoSize, g.photoSize);
    dialog._friendPhoto = &kit::MakePicture(photo, {.preserveAspect = true});
    SceneObject& titles =
        kit::Column(header, "FriendTitles", {.spacing = 6, .align = TextAnchor::MiddleLeft, .expandWidth = true});
    Flexible(titles, 1, -1);
    dialog._friendName = &kit::Label(titles, "FriendName", "", look::Heading(g.nameSize));
    kit::LabelStyle status = look::Caption(g.captionSize);
    status.align = TextAnchor::MiddleLeft;
    kit::Label(titles, "FriendStatus", "Помощь друга · чат", status);

    // The conversation scrolls in a well of its own.
    SceneObject& well = kit::Child(frame.Panel(), "MessagesWell");
    kit::PreferSize(well, -1, g.photoSize);
    Flexible(well, -1, 1);
    kit::MakePicture(well, {.color = palette::Inset, .raycastTarget = true});
    SceneObject& view = kit::Child(well, "MessagesScroll", kit::Fill(6));
    kit::MakePicture(view, {.color = palette::Clear, .raycastTarget = true});
    view.AddComponent<platform::RectMask>();
    auto& scroll = view.AddComponent<platform::ScrollRect>();
    const float pad = g.bubblePadding;
    SceneObject& messages =
        kit::GrowingColumn(view, "MessagesContainer",
                           {.spacing = g.groupSpacing, .padding = {pad, pad * 1.6f, pad, pad}, .expandWidth = true});
    scroll.content = &messages;
    dialog._messagesScroll = &scroll;
    dialog._messagesContainer = &messages;

    dialog._friendMessagesContainerTemplate = [layout] { return BuildMessagesGroup(layout, kFriendBubble); };
    dialog._mineMessagesContainerTemplate = [layout] { return BuildMessagesGroup(layout, kMineBubble); };
    dialog._friendMessageTemplate = [layout] { return BuildMessage(layout, kFriendBubble); };
    dialog._mineMessageTemplate = [layout] { return BuildMessage(layout, kMineBubble); };

    dialog._closeButton = &StripCloseButton(frame, layout);
    return frame.Take();
}

std::unique_ptr<SceneObject> BuildProgressListAsideDialog(const ScreenLayout& layout) {
    const AsideGameDialogsLayout& g = layout.asideGame;
    DialogFrame frame = DialogFrame::Aside("ProgressListAsideDialog", layout, kProgressListDialogSide);
    auto& dialog = frame.Attach<ProgressListAsideDialog>();
    ShapeStrip(frame, layout, TextAnchor::MiddleCenter);
    StripTitle(frame, layout, "Лестница выигрышей", "Щит — несгораемая сумма");

    // The top rung stands at the top, as a ladder is climbed.
    SceneObject& rows = kit::Column(frame.Panel(), "ProgressListUIElements", {.spacing = 0, .expandWidth = true});
    kit::PreferSize(rows, -1, g.rowHeight * kRungs);
    const std::vector<Rung> texts = LadderTexts();
    dialog._progressListUIElements.resize(kRungs);
    for (int i = kRungs - 1; i >= 0; --i) {
        dialog._progressListUIElements[static_cast<std::size_t>(i)] =
            &LadderRow(rows, layout, i, texts[static_cast<std::size_t>(i)]);
    }
    dialog._closeButton = &StripCloseButton(frame, layout);
    return frame.Take();
}

}  // namespace sv
