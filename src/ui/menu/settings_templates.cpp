#include "ui/menu/settings_templates.hpp"

#include <string>

#include "platform/fx/pixel_picture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/look.hpp"
#include "ui/common/palette.hpp"
#include "ui/menu/settings_aside_dialog.hpp"
#include "ui/menu/switch_toggle.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::SceneObject;
using platform::Sprite;
using platform::TextAnchor;
using platform::Vec2;

namespace {

// What the note under the orientation switch says once it is flipped.
constexpr const char* kOrientationTooltip =
    "Экран повернётся при следующем переходе: когда начнётся игра или вы вернётесь в меню.";

void Flexible(SceneObject& object) {
    auto* e = object.GetComponent<platform::LayoutElement>();
    if (!e) e = &object.AddComponent<platform::LayoutElement>();
    e->flexibleWidth = 1.0f;
}

// A thin line over a row, halfway into the gap above it.
void Rule(SceneObject& row, const std::string& name, float gap) {
    SceneObject& rule = kit::Child(row, name, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 0.5f},
                                               .position = {0, gap * 0.5f}, .size = {0, 3}});
    kit::IgnoreLayout(rule);
    kit::MakePicture(rule, {.color = palette::Line});
}

// A row: what the switch does, and the switch with our on and off pictures.
platform::Toggle& SwitchRow(SceneObject& panel, const std::string& name, const std::string& caption,
                            const ScreenLayout& layout) {
    const SettingsLayout& s = layout.settings;
    SceneObject& row = kit::Row(panel, name + "Row", {.spacing = layout.dialogSpacing, .align = TextAnchor::MiddleLeft});
    kit::PreferSize(row, -1, s.rowHeight);
    Rule(row, name + "Rule", layout.dialogSpacing);
    kit::LabelStyle text = look::Body(s.labelSize);
    text.align = TextAnchor::MiddleLeft;
    text.autoSize = true;
    text.minSize = s.labelSize * 0.7f;
    platform::Text& label = kit::Label(row, name + "Label", caption, text);
    kit::PreferSize(label.Object(), -1, s.rowHeight);
    Flexible(label.Object());

    SceneObject& object = kit::Child(row, name, kit::Centered(s.switchSize));
    kit::PreferSize(object, s.switchSize.x, s.switchSize.y);
    platform::Image& picture =
        kit::MakePicture(object, {.sprite = Sprite("menu/switch_off"), .preserveAspect = true, .raycastTarget = true});
    auto& toggle = object.AddComponent<platform::Toggle>();
    toggle.targetGraphic = &picture;
    auto& look = object.AddComponent<SwitchToggle>();
    look._spriteToggleOn = Sprite("menu/switch_on");
    look._spriteToggleOff = Sprite("menu/switch_off");
    return toggle;
}

// The player: the portrait (ours until a picture comes), and the name.
void GameServicesBlock(SettingAsideDialog& dialog, SceneObject& panel, const ScreenLayout& layout) {
    const SettingsLayout& s = layout.settings;
    SceneObject& block = kit::Row(panel, "GameServicesBlock", {.spacing = layout.dialogSpacing,
                                                                .align = TextAnchor::MiddleLeft});
    kit::PreferSize(block, -1, s.portraitSize);
    SceneObject& frame = kit::Child(block, "UserPhoto", kit::Centered({s.portraitSize, s.portraitSize}));
    kit::PreferSize(frame, s.portraitSize, s.portraitSize);
    dialog._userPortrait = &kit::Picture(frame, "UserPortrait", {.sprite = Sprite("profile/local_player"),
                                                                 .preserveAspect = true});
    SceneObject& image = kit::Child(frame, "UserImage");
    auto& photo = image.AddComponent<platform::PixelPicture>();
    photo.preserveAspect = true;
    photo.raycastTarget = false;
    dialog._userImage = &photo;

    SceneObject& words = kit::Column(block, "UserWords", {.spacing = 6, .align = TextAnchor::MiddleLeft,
                                                          .expandWidth = true});
    kit::PreferSize(words, -1, s.portraitSize);
    Flexible(words);
    kit::LabelStyle caption = look::Caption(layout.captionSize * 0.85f);
    caption.align = TextAnchor::MiddleLeft;
    kit::Label(words, "GameServicesCaption", "Игровой профиль", caption);
    kit::LabelStyle name = look::Heading(s.nameSize);
    name.wrap = false;
    name.autoSize = true;
    name.minSize = s.nameSize * 0.55f;
    name.richText = false;  // a player's name is shown as it is, never as markup
    dialog._userName = &kit::Label(words, "UserName", SettingAsideDialog::kNobodySignedIn, name);
}

}  // namespace

std::unique_ptr<SceneObject> BuildSettingAsideDialog(const ScreenLayout& layout) {
    const SettingsLayout& s = layout.settings;
    DialogFrame frame = DialogFrame::Aside("SettingAsideDialog", layout, kSettingsDialogSide);
    auto& dialog = frame.Attach<SettingAsideDialog>();
    SceneObject& panel = frame.Panel();

    platform::Text& title = kit::Label(panel, "SettingsTitle", "Настройки", look::Title(layout.titleSize));
    kit::PreferSize(title.Object(), -1, layout.titleSize * 1.5f);
    GameServicesBlock(dialog, panel, layout);

    dialog._toggleSoundSFX = &SwitchRow(panel, "ToggleSoundSFX", "Звук и музыка", layout);
    dialog._toggleSaveLifelinesChoice =
        &SwitchRow(panel, "ToggleSaveLifelinesChoice", "Запоминать выбранные подсказки", layout);
    dialog._toggleTimeGame = &SwitchRow(panel, "ToggleTimeGame", "Время на ответ — 30 секунд", layout);
    dialog._toggleScreenOrientation = &SwitchRow(panel, "ToggleScreenOrientation", "Альбомный экран", layout);

    // The note keeps its place while hidden, so nothing moves when it shows.
    SceneObject& note = kit::Child(panel, "TooltipHolder");
    kit::PreferSize(note, -1, s.tooltipHeight);
    kit::LabelStyle tip = look::Caption(s.tooltipSize);
    tip.color = palette::GoldLight;
    tip.align = TextAnchor::UpperLeft;
    platform::Text& tooltip = kit::Label(note, "TextScreenOrientTooltip", kOrientationTooltip, tip);
    tooltip.Object().SetActive(false);
    dialog._textScreenOrientTooltip = &tooltip.Object();

    // The button stands at the foot of the strip.
    SceneObject& room = kit::Child(panel, "Room");
    kit::PreferSize(room, -1, 0);
    room.AddComponent<platform::LayoutElement>().flexibleHeight = 1.0f;
    CloseButtonRow(panel, "Готово", dialog, layout);
    return frame.Take();
}

}  // namespace sv
