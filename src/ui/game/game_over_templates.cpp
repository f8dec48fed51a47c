#include "ui/game/game_over_templates.hpp"

#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/look.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/money_panel_template.hpp"
#include "ui/common/wallet_displays.hpp"
#include "ui/game/game_collection_trying_attempts_element.hpp"
#include "ui/game/game_over_view.hpp"
#include "ui/game/loading_button_icon.hpp"
#include "ui/game/quote_element.hpp"
#include "ui/game/stretched_face.hpp"
#include "ui/game/try_collection_dialog.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::Sprite;
using platform::TextAnchor;

namespace {

// A plate button with an icon before its caption ("<name>Icon", "<name>Caption").
platform::Button& IconButton(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                             const Sprite& icon, platform::Vec2 size, float captionSize, float iconSize) {
    platform::Button& button = kit::TextButton(parent, name, "", look::PlateStyle(captionSize));
    platform::SceneObject& object = button.Object();
    kit::MakeRow(object, {.spacing = 18, .padding = {36, 36, 10, 10}, .align = TextAnchor::MiddleCenter,
                          .controlWidth = true, .controlHeight = false});
    kit::PreferSize(object, size.x, size.y);
    platform::SceneObject& picture = kit::Child(object, name + "Icon", kit::Centered({iconSize, iconSize}));
    kit::MakePicture(picture, {.sprite = icon, .preserveAspect = true});
    kit::PreferSize(picture, iconSize, iconSize);
    kit::LabelStyle style = look::PlateStyle(captionSize).caption;
    style.autoSize = false;
    style.wrap = false;
    platform::Text& text = kit::Label(object, name + "Caption", caption, style);
    kit::PreferSize(text.Object(), -1, size.y);
    return button;
}

platform::Button& PlainButton(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                              platform::Vec2 size, float captionSize) {
    platform::Button& button = kit::TextButton(parent, name, caption, look::PlateStyle(captionSize));
    kit::PreferSize(button.Object(), size.x, size.y);
    return button;
}

}  // namespace

std::unique_ptr<platform::SceneObject> BuildGameOverView(const ScreenLayout& layout) {
    auto root = std::make_unique<platform::SceneObject>("GameOverView");
    root->SetActive(false);
    root->AddComponent<platform::Canvas>();
    kit::MakePicture(*root, {.color = palette::Clear, .raycastTarget = true});  // the view takes stray taps
    // The game's own stage, as the game view draws it (half size, doubled):
    // its raster is made already when the game ends.
    platform::SceneObject& backdrop = kit::Child(*root, "Backdrop", {.anchorMin = {0.25f, 0.25f},
                                                                     .anchorMax = {0.75f, 0.75f}, .size = {0.0f, 0.0f}});
    backdrop.Transform().localScale = {2.0f, 2.0f};
    kit::MakePicture(backdrop, {.sprite = Sprite(layout.gameView.background)});
    auto& view = root->AddComponent<GameOverView>();

    BuildMoneyPanel(*root, layout);

    const float pad = layout.dialogPadding;
    platform::SceneObject& panel = kit::Child(*root, "Panel", kit::Centered({layout.gameOverWidth, 400.0f},
                                                                          {0, -layout.walletSize.y * 0.35f}));
    // The panel's face covers it without asking the layout for its picture's
    // own size, from one raster whatever the panel's height.
    platform::SceneObject& face = kit::Child(panel, "PanelFace");
    kit::IgnoreLayout(face);
    kit::MakePicture(face, {.sprite = Sprite("game/gameover_panel"), .raycastTarget = true});
    face.AddComponent<StretchedFace>(layout.gameOverFaceHeight);
    kit::MakeColumn(panel, {.spacing = layout.dialogSpacing, .padding = {pad * 1.4f, pad * 1.4f, pad * 1.5f, pad * 1.5f},
                            .align = TextAnchor::UpperCenter, .expandWidth = true});
    panel.AddComponent<platform::ContentSizeFitter>().verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;

    kit::Label(panel, "Heading", "Ваш выигрыш", look::Title(layout.titleSize));
    kit::LabelStyle prize = look::Money(layout.prizeSize);
    prize.align = TextAnchor::MiddleCenter;
    prize.autoSize = true;
    prize.minSize = layout.prizeSize * 0.5f;
    platform::Text& prizeText = kit::Label(panel, "PrizeText", "0", prize);
    kit::PreferSize(prizeText.Object(), -1, layout.prizeSize * 1.25f);
    view._prizeText = &prizeText;

    platform::SceneObject& divider = kit::Child(panel, "Divider");
    kit::MakePicture(divider, {.sprite = Sprite("game/gameover_divider"), .preserveAspect = true});
    kit::PreferSize(divider, -1, layout.iconSize * 0.5f);

    // The quote, with a gold quotation mark over its upper left corner.
    platform::SceneObject& quoteBlock = kit::Column(panel, "QuoteElement",
                                                    {.spacing = layout.dialogSpacing * 0.4f,
                                                     .padding = {layout.iconSize, layout.iconSize, 12, 0},
                                                     .align = TextAnchor::UpperCenter, .expandWidth = true});
    auto& quote = quoteBlock.AddComponent<QuoteElement>();
    platform::SceneObject& mark = kit::Child(quoteBlock, "QuoteMark",
                                             {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1},
                                              .size = {layout.iconSize * 0.9f, layout.iconSize * 0.9f}});
    kit::IgnoreLayout(mark);
    kit::MakePicture(mark, {.sprite = Sprite("game/gameover_quote_mark"), .preserveAspect = true});
    kit::LabelStyle quoteStyle = look::Body(layout.quoteSize);
    quoteStyle.richText = false;
    quote._qouteText = &kit::Label(quoteBlock, "QouteText", "", quoteStyle);
    kit::LabelStyle author = look::Caption(layout.bodySize);
    author.color = palette::Gold;
    author.align = TextAnchor::MiddleRight;
    author.richText = false;
    quote._quoteAuthorText = &kit::Label(quoteBlock, "QuoteAuthorText", "", author);
    view._quoteElement = &quote;

    platform::SceneObject& buttons = kit::Column(panel, "ButtonsHolder",
                                                 {.spacing = layout.buttonSpacing, .padding = {0, 0, 16, 0},
                                                  .align = TextAnchor::UpperCenter});
    view._buttonsHolder = &buttons;
    const platform::Vec2 size = layout.gameOverButtonSize;
    view._tryAgainButton = &IconButton(buttons, "TryAgainButton", "Сыграть ещё", Sprite("ui/icon_play"), size,
                                       layout.captionSize, layout.iconSize);

    platform::SceneObject& attempts = kit::Row(buttons, "GameCollectionTryingAttemptsElement",
                                               {.spacing = 14, .align = TextAnchor::MiddleCenter,
                                                .controlWidth = true, .controlHeight = false});
    kit::PreferSize(attempts, size.x, layout.bodySize * 1.5f);
    platform::SceneObject& ticket = kit::Child(attempts, "TrialTicketIcon");
    kit::MakePicture(ticket, {.sprite = Sprite("game/trial_ticket"), .preserveAspect = true});
    kit::PreferSize(ticket, layout.iconSize * 0.8f, layout.iconSize * 0.8f);
    auto& attemptsElement = attempts.AddComponent<GameCollectionTryingAttemptsElement>();
    kit::LabelStyle attemptsStyle = look::Caption(layout.bodySize);
    attemptsStyle.wrap = false;
    platform::Text& attemptsText = kit::Label(attempts, "TryingAttemptsText", "", attemptsStyle);
    kit::PreferSize(attemptsText.Object(), -1, layout.bodySize * 1.5f);
    attemptsElement._tryingAttemptsText = &attemptsText;
    attempts.SetActive(false);
    view._gameCollectionTryingAttemptsElement = &attemptsElement;

    platform::Button& trial = IconButton(buttons, "TryButton", "Ещё 5 пробных игр", Sprite("game/trial_ticket"), size,
                                         layout.captionSize, layout.iconSize);
    trial.Object().SetActive(false);
    view.tryButton = &trial;

    platform::Button& wait = IconButton(buttons, "WaitButton", "Сейчас будет реклама…", Sprite("game/trial_loading"),
                                        size, layout.captionSize, layout.iconSize);
    wait.interactable = false;
    wait.focusable = false;
    wait.Object().FindChild("WaitButtonIcon")->AddComponent<LoadingButtonIcon>();
    wait.Object().SetActive(false);
    view._waitButton = &wait;

    view._exitToMenuButton = &PlainButton(buttons, "ExitToMenuButton", "В меню", size, layout.captionSize);
    return root;
}

std::unique_ptr<platform::SceneObject> BuildTryCollectionDialog(const ScreenLayout& layout) {
    DialogFrame frame = DialogFrame::Center("TryCollectionDialog", layout);
    auto& dialog = frame.Attach<TryCollectionDialog>();
    platform::SceneObject& panel = frame.Panel();
    platform::SceneObject& icon = kit::Child(panel, "TrialIcon");
    kit::MakePicture(icon, {.sprite = Sprite("game/trial_ticket"), .preserveAspect = true});
    kit::PreferSize(icon, -1, layout.iconSize * 1.6f);
    kit::Label(panel, "Title", "Пробные игры", look::Title(layout.titleSize));
    kit::Label(panel, "Message",
               "Посмотрите короткий рекламный ролик — и сыграйте в эту коллекцию ещё пять раз бесплатно.",
               look::Body(layout.bodySize));
    kit::LabelStyle warning = look::Body(layout.bodySize);
    warning.color = palette::GoldLight;
    platform::Text& noInternet = kit::Label(
        panel, "MessageNoInternet", "Нет связи с интернетом: ролик не загрузить. Попробуйте позже.", warning);
    noInternet.Object().SetActive(false);
    dialog._messageNoInternet = &noInternet.Object();

    platform::SceneObject& buttons = kit::Row(panel, "ButtonsHolder", {.spacing = layout.buttonSpacing,
                                                                      .align = TextAnchor::MiddleCenter,
                                                                      });
    kit::PreferSize(buttons, -1, layout.buttonSize.y);
    const platform::Vec2 size{(layout.dialogWidth - 2 * layout.dialogPadding - layout.buttonSpacing) / 2,
                              layout.buttonSize.y};
    platform::Button& no = PlainButton(buttons, "ButtonNo", "Не сейчас", size, layout.captionSize);
    dialog._buttonNo = &no;
    platform::Button& yes = IconButton(buttons, "ButtonYes", "Смотреть", Sprite("ui/icon_interstitial_ad"), size,
                                       layout.captionSize, layout.iconSize);
    yes.BindKey(platform::Key::Return);
    yes.Object().SetActive(false);
    dialog._buttonYes = &yes;
    platform::Button& loading = IconButton(buttons, "ButtonLoading", "Загрузка…", Sprite("game/trial_loading"), size,
                                           layout.captionSize, layout.iconSize);
    loading.interactable = false;
    loading.Object().FindChild("ButtonLoadingIcon")->AddComponent<LoadingButtonIcon>();
    loading.Object().SetActive(false);
    dialog._buttonLoading = &loading;
    return frame.Take();
}

}  // namespace sv
