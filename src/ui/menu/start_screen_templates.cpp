#include "ui/menu/start_screen_templates.hpp"

#include <array>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/look.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/money_panel_template.hpp"
#include "ui/common/wallet_displays.hpp"
#include "ui/menu/logo_breath.hpp"
#include "ui/menu/logo_press_feedback.hpp"
#include "ui/menu/rv_button.hpp"
#include "ui/menu/start_screen_view.hpp"
#include "ui/menu/update_info.hpp"
#include "ui/menu/whats_new_dialog.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::Sprite;
using platform::TextAnchor;
using platform::Vec2;

namespace {

// What this version brings, one line each; the note names its version.
constexpr const char* kWhatsNewVersion = "Версия 0.1.0";
// (No-break spaces keep a short word with the next one and "50 на 50" whole.)
constexpr std::array<const char*, 5> kWhatsNew = {
    "Пятнадцать вопросов до миллиона вантиков. В\u00A0обычной игре две несгораемые суммы, в\u00A0рискованной — "
    "одна, и\u00A0её выбираете вы сами.",
    "Пять подсказок, в\u00A0каждую игру берёте три: «50\u00A0на\u00A050», помощь зала, помощь друга, замена "
    "вопроса и\u00A0право на\u00A0ошибку.",
    "Четыре коллекции, больше полутора тысяч вопросов. Классическая коллекция бесплатна; история, литература "
    "и\u00A0музыка — за\u00A0вантики или пять пробных игр после рекламного ролика.",
    "Достижения и\u00A0таблица рекордов хранятся на\u00A0вашем компьютере.",
    "Портретный и\u00A0альбомный экран; играйте мышью, касанием или с\u00A0клавиатуры.",
};

// The shapes of the logo's ribbon (height to width) and play plate (width to
// height) pictures: they are drawn at their own shape, never stretched.
constexpr float kRibbonAspect = 220.0f / 1000.0f;
constexpr float kPlayPlateAspect = 408.0f / 120.0f;

// Pictures are rasterised at their laid-out size, whatever their scale. Soft
// ones (the stage's gradient, the lights) show no edge worth the pixels: they
// are rasterised this many times smaller and drawn enlarged, which spares
// much of the first frame's drawing.
constexpr float kBackdropReduction = 4.0f;
constexpr float kLightReduction = 3.0f;

// A picture over the placement, laid out `reduction` times smaller about its
// pivot and scaled back up.
void ScaledPicture(platform::SceneObject& parent, const std::string& name, const kit::PictureStyle& style,
                   kit::Placement placement, float reduction) {
    const float shrink = 1.0f / reduction;
    // Anchors that span an area keep their pivot and span that much less of it.
    for (int axis = 0; axis < 2; ++axis) {
        const float span = placement.anchorMax[axis] - placement.anchorMin[axis];
        const float at = placement.anchorMin[axis] + span * placement.pivot[axis];
        placement.anchorMin[axis] = at - span * placement.pivot[axis] * shrink;
        placement.anchorMax[axis] = at + span * (1.0f - placement.pivot[axis]) * shrink;
    }
    placement.size = placement.size * shrink;
    platform::SceneObject& object = kit::Child(parent, name, placement);
    object.Transform().localScale = {reduction, reduction};
    kit::MakePicture(object, style);
}

void SoftPicture(platform::SceneObject& parent, const std::string& name, const Sprite& sprite,
                 const kit::Placement& placement, float reduction) {
    ScaledPicture(parent, name, {.sprite = sprite}, placement, reduction);
}

// A round button: a plate with an icon and, beneath it, a caption. The whole
// of it takes the press; the plate shows the pressed look.
platform::Button& RoundButton(platform::SceneObject& parent, const std::string& name, const char* icon,
                              const std::string& caption, float d, float captionSize) {
    const float captionHeight = caption.empty() ? 0.0f : captionSize * 1.6f;
    const Vec2 size{caption.empty() ? d : d * 1.7f, d + captionHeight};
    platform::SceneObject& object = kit::Child(parent, name, kit::Centered(size));
    kit::PreferSize(object, size.x, size.y);
    kit::MakePicture(object, {.color = palette::Clear, .raycastTarget = true});
    auto& button = object.AddComponent<platform::Button>();
    // The first child: the plate with its icon (the exit button switches it).
    platform::SceneObject& plate = kit::Child(object, name + "Plate",
                                              {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                               .size = {d, d}});
    button.targetGraphic = &kit::MakePicture(plate, {.sprite = Sprite("menu/start_round_button")});
    button.transition = platform::Selectable::Transition::SpriteSwap;
    button.pressedSprite = Sprite("menu/start_round_button_pressed");
    kit::Picture(plate, name + "Icon", {.sprite = Sprite(icon), .preserveAspect = true},
                 kit::Centered({d * 0.56f, d * 0.56f}));
    if (!caption.empty()) {
        kit::LabelStyle style = look::Caption(captionSize);
        style.color = palette::GoldLight;
        style.fontStyle = platform::FontStyle::Bold;
        style.wrap = false;
        style.autoSize = true;
        style.minSize = captionSize * 0.6f;
        kit::Label(object, name + "Caption", caption, style, kit::BottomBand(0, captionHeight));
    }
    return button;
}

// The logo: the emblem, the game's name on a ribbon across it, and "Играть"
// beneath. It is drawn at its rest scale, so it is laid out that much larger.
RvButton& BuildLogo(platform::SceneObject& parent, const StartScreenLayout& l) {
    const Vec2 size = l.logoSize * (1.0f / LogoPressFeedback::kRestScale);
    // The holder breathes; the logo in it sinks when pressed.
    platform::SceneObject& holder = kit::Child(parent, "LogoHolder", kit::Centered(l.logoSize, l.logoPosition));
    holder.AddComponent<LogoBreath>();
    platform::SceneObject& object = kit::Child(holder, "Logo", kit::Centered(size));
    object.Transform().localScale = {LogoPressFeedback::kRestScale, LogoPressFeedback::kRestScale};
    kit::MakePicture(object, {.color = palette::Clear, .raycastTarget = true});
    auto& logo = object.AddComponent<RvButton>();
    logo.transition = platform::Selectable::Transition::None;  // the press shows as the logo sinking
    logo.BindKey(platform::Key::Return);
    object.AddComponent<LogoPressFeedback>();

    // The emblem is rasterised at the size it shows, not at the logo's larger layout.
    ScaledPicture(object, "LogoEmblem", {.sprite = Sprite("menu/logo_emblem"), .preserveAspect = true},
                  {.anchorMin = {0, 1 - l.logoEmblemShare}, .anchorMax = {1, 1}, .size = {0, 0}},
                  1.0f / LogoPressFeedback::kRestScale);
    // The ribbon spans the logo's width at the ribbon picture's own shape.
    const float ribbonHeight = size.x * kRibbonAspect;
    platform::SceneObject& ribbon = kit::Child(
        object, "LogoRibbon",
        {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0},
         .position = {0, size.y * l.logoRibbonBottom}, .size = {0, ribbonHeight}});
    kit::MakePicture(ribbon, {.sprite = Sprite("menu/logo_ribbon")});
    kit::LabelStyle name = look::Title(ribbonHeight * 0.42f);
    name.color = palette::GoldLight;
    name.wrap = false;
    name.autoSize = true;
    name.minSize = ribbonHeight * 0.25f;
    name.richText = false;
    kit::Label(ribbon, "LogoName", "Сорвел Вантор", name,
               kit::FillWith({size.x * 0.16f, size.x * 0.16f, ribbonHeight * 0.16f, ribbonHeight * 0.2f}));

    // "Play" on a gold plate: the logo is the way into a game.
    const float playHeight = size.y * l.logoPlayShare;
    platform::SceneObject& play =
        kit::Child(object, "LogoPlay", {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0},
                                        .size = {playHeight * kPlayPlateAspect, playHeight}});
    kit::MakePicture(play, {.sprite = Sprite("menu/logo_play_plate")});
    kit::MakeRow(play, {.spacing = playHeight * 0.14f, .align = TextAnchor::MiddleCenter, .controlWidth = true,
                        .controlHeight = false});
    platform::SceneObject& icon = kit::Child(play, "LogoPlayIcon", kit::Centered({playHeight * 0.62f, playHeight * 0.62f}));
    kit::MakePicture(icon, {.sprite = Sprite("ui/icon_play"), .preserveAspect = true});
    kit::PreferSize(icon, playHeight * 0.62f, playHeight * 0.62f);
    kit::LabelStyle caption = look::Title(playHeight * 0.46f);
    caption.color = palette::Background;
    caption.wrap = false;
    caption.richText = false;
    platform::Text& text = kit::Label(play, "LogoPlayCaption", "Играть", caption);
    kit::PreferSize(text.Object(), -1, playHeight);
    return logo;
}

}  // namespace

std::unique_ptr<platform::SceneObject> BuildStartScreenView(const ScreenLayout& layout) {
    const StartScreenLayout& l = layout.startScreen;
    auto root = std::make_unique<platform::SceneObject>("StartScreenView");
    root->SetActive(false);
    root->AddComponent<platform::Canvas>();
    // The view takes every press that no control of it takes.
    kit::MakePicture(*root, {.color = palette::Clear, .raycastTarget = true});
    SoftPicture(*root, "Backdrop", Sprite("menu/start_backdrop"), kit::Fill(), kBackdropReduction);
    auto& view = root->AddComponent<StartScreenView>();
    view._updateInfo = &kit::Child(*root, "UpdateInfo").AddComponent<UpdateInfo>();

    // Two lamps in the top corners light the stage.
    SoftPicture(*root, "SpotlightLeft", Sprite("menu/start_spotlight_left"),
                {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = l.spotlightSize}, kLightReduction);
    SoftPicture(*root, "SpotlightRight", Sprite("menu/start_spotlight_right"),
                {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .size = l.spotlightSize}, kLightReduction);
    // The light behind the logo: square, whatever the screen's shape.
    SoftPicture(*root, "LogoLight", Sprite("menu/start_rays"), kit::Centered({l.lightSize, l.lightSize}, l.logoPosition),
                kLightReduction);
    view._logo = &BuildLogo(*root, l);

    // The way out, in the top left corner.
    platform::Button& exit = RoundButton(*root, "ExitGameButton", "menu/start_icon_exit", "", l.exitButtonSize, 0);
    kit::Place(exit.Object(), {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1},
                               .position = {layout.margin, -layout.margin},
                               .size = {l.exitButtonSize, l.exitButtonSize}});
    view._exitGameButton = &exit;

    BuildMoneyPanel(*root, layout);

    platform::SceneObject& bar =
        kit::Row(*root, "ButtonsBar", {.spacing = l.barSpacing, .align = TextAnchor::MiddleCenter,
                                       .controlWidth = false, .controlHeight = false},
                 kit::BottomBand(l.barOffset, l.roundButtonSize + l.buttonCaptionSize * 1.6f, layout.margin));
    view._ratingsButton = &RoundButton(bar, "RatingsButton", "menu/start_icon_ratings", "Рейтинг", l.roundButtonSize,
                                       l.buttonCaptionSize);
    view._achievementsButton = &RoundButton(bar, "AchievementsButton", "menu/start_icon_achievements", "Достижения",
                                            l.roundButtonSize, l.buttonCaptionSize);
    view._aboutGameButton = &RoundButton(bar, "AboutGameButton", "menu/start_icon_about", "Об игре", l.roundButtonSize,
                                         l.buttonCaptionSize);
    view._settingsButton = &RoundButton(bar, "SettingsButton", "menu/start_icon_settings", "Настройки",
                                        l.roundButtonSize, l.buttonCaptionSize);
    return root;
}

std::unique_ptr<platform::SceneObject> BuildWhatsNewDialog(const ScreenLayout& layout) {
    DialogFrame frame = DialogFrame::Center("WhatsNewDialog", layout);
    auto& dialog = frame.Attach<WhatsNewDialog>();
    platform::SceneObject& panel = frame.Panel();
    kit::Label(panel, "Title", "Что нового", look::Title(layout.titleSize));
    kit::LabelStyle version = look::Caption(layout.captionSize);
    kit::Label(panel, "Version", kWhatsNewVersion, version);

    const StartScreenLayout& l = layout.startScreen;
    const float bullet = l.newsBulletSize;
    platform::SceneObject& list = kit::Column(panel, "NewsList", {.spacing = l.newsSpacing, .expandWidth = true});
    for (std::size_t i = 0; i < kWhatsNew.size(); ++i) {
        const std::string name = "NewsItem" + std::to_string(i);
        // The text leaves room on its left for the bullet, which stands beside its first line.
        platform::SceneObject& item =
            kit::Column(list, name, {.padding = {bullet * 1.6f, 0, 0, 0}, .expandWidth = true});
        platform::SceneObject& mark =
            kit::Child(item, name + "Bullet", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1},
                                               .position = {0, -l.newsTextSize * 0.2f}, .size = {bullet, bullet}});
        kit::IgnoreLayout(mark);
        kit::MakePicture(mark, {.sprite = Sprite("menu/start_bullet"), .preserveAspect = true});
        kit::LabelStyle text = look::Body(l.newsTextSize);
        text.align = TextAnchor::UpperLeft;
        text.richText = false;
        kit::Label(item, name + "Text", kWhatsNew[i], text);
    }

    CloseButtonRow(panel, "Понятно", dialog, layout).BindKey(platform::Key::Return);
    return frame.Take();
}

}  // namespace sv
