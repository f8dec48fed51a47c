#include "ui/menu/select_game_templates.hpp"

#include <utility>

#include "content/game_theme_data.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_snap.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/look.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/money_panel_template.hpp"
#include "ui/common/wallet_displays.hpp"
#include "ui/game/game_collection_trying_attempts_element.hpp"
#include "ui/menu/about_lifelines_dialog.hpp"
#include "ui/menu/game_cover.hpp"
#include "ui/menu/game_select_wheel_element.hpp"
#include "ui/menu/select_game_backdrop_drift.hpp"
#include "ui/menu/select_game_view.hpp"
#include "ui/menu/select_wheel_element.hpp"
#include "ui/menu/y_position.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::Sprite;
using platform::TextAnchor;
using platform::Vec2;

namespace {

constexpr int kWheelSortingOrder = 10;  // over the views, under the dialogs

// A plate button with an icon before its caption ("<name>Icon", "<name>Caption").
platform::Button& IconButton(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                             const Sprite& icon, Vec2 size, float captionSize, float iconSize) {
    platform::Button& button = kit::TextButton(parent, name, "", look::PlateStyle(captionSize));
    platform::SceneObject& object = button.Object();
    kit::MakeRow(object, {.spacing = 14, .padding = {28, 28, 8, 8}, .align = TextAnchor::MiddleCenter,
                          .controlWidth = true, .controlHeight = false});
    kit::PreferSize(object, size.x, size.y);
    platform::SceneObject& picture = kit::Child(object, name + "Icon", kit::Centered({iconSize, iconSize}));
    kit::MakePicture(picture, {.sprite = icon, .preserveAspect = true});
    kit::PreferSize(picture, iconSize, iconSize);
    if (!caption.empty()) {
        kit::LabelStyle style = look::PlateStyle(captionSize).caption;
        style.wrap = false;
        platform::Text& text = kit::Label(object, name + "Caption", caption, style);
        kit::PreferSize(text.Object(), -1, size.y);
    }
    return button;
}

// The back button: an arrow, and a gold underline that shows while the view does.
platform::Button& BuildBackButton(platform::SceneObject& parent, const ScreenLayout& layout) {
    const Vec2 size = layout.selectGame.backButtonSize;
    platform::Button& back = kit::TextButton(
        parent, "BackButton", "", look::PlateStyle(layout.captionSize),
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1},
         .position = {layout.margin, -layout.margin * 0.6f}, .size = size});
    back.BindKey(platform::Key::Escape);
    platform::SceneObject& row = kit::Row(back.Object(), "BackButtonRow",
                                          {.spacing = 8, .padding = {18, 24, 0, 0}, .align = TextAnchor::MiddleCenter,
                                           .controlWidth = true, .controlHeight = false});
    platform::SceneObject& arrow = kit::Child(row, "BackButtonIcon");
    kit::MakePicture(arrow, {.sprite = Sprite("menu/select_back"), .preserveAspect = true});
    kit::PreferSize(arrow, size.y * 0.5f, size.y * 0.5f);
    kit::LabelStyle caption = look::PlateStyle(layout.captionSize).caption;
    caption.wrap = false;
    platform::Text& text = kit::Label(row, "BackButtonCaption", "Назад", caption);
    kit::PreferSize(text.Object(), -1, size.y);
    // Child 1: the mark of the view the button leaves.
    kit::Picture(back.Object(), "BackButtonMark", {.color = palette::Gold},
                 {.anchorMin = {0.15f, 0}, .anchorMax = {0.85f, 0}, .pivot = {0.5f, 1}, .position = {0, -6},
                  .size = {0, 5}});
    return back;
}

platform::SceneObject& BuildWheel(platform::SceneObject& view, const ScreenLayout& layout, SelectGameView& owner) {
    const SelectGameLayout& g = layout.selectGame;
    // A canvas of its own over the whole screen (it moves beside the views);
    // the wheel's region inside it.
    platform::SceneObject& container = kit::Child(view, "GameSelectWheel");
    container.AddComponent<platform::Canvas>().sortingOrder = kWheelSortingOrder;
    auto& element = container.AddComponent<GameSelectWheelElement>();
    owner._gameSelectWheelElement = &element;
    owner._gameSelectWheel = &container;
    const kit::Placement areaHome{.anchorMin = g.wheelMin, .anchorMax = g.wheelMax, .size = {0, 0}};
    platform::SceneObject& column = kit::Child(container, "WheelArea", areaHome);
    const float gap = layout.dialogSpacing;
    element.wheelArea = &column;
    element.wheelAreaHome = areaHome;

    // The wheel itself: the closed disc under the opened one. Beside the
    // lifeline choice it stands where that screen leaves room for it.
    const kit::Placement wheelHome = kit::At({0.5f, 1}, {g.wheelSize, g.wheelSize}, {0, -gap});
    const SelectLifelinesLayout& beside = layout.selectLifelines;
    element.wheelHome = wheelHome;
    element.wheelBesideLifelines = {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1},
                                    .position = {beside.wheelX, -beside.chosenTop}, .size = {g.wheelSize, g.wheelSize}};
    element.besideLifelinesScale = g.wheelSize > 0 ? beside.wheelSize / g.wheelSize : 1.0f;
    platform::SceneObject& wheelObject = kit::Child(column, "SelectWheelElement", wheelHome);
    auto& wheel = wheelObject.AddComponent<SelectWheelElement>();
    wheel.miniatureSize = g.miniatureSize;
    element._selectWheelElement = &wheel;
    platform::Image& closed = kit::Picture(wheelObject, "ClosedWheel", {.sprite = Sprite("menu/wheel_closed"), .preserveAspect = true});
    wheel.closedWheel = &closed.Object();
    platform::Image& opened = kit::Picture(wheelObject, "OpenedWheel", {.sprite = Sprite("menu/wheel_opened"), .preserveAspect = true});
    wheel.openedWheel = &opened.Object();
    platform::Image& curl = kit::Picture(opened.Object(), "OpenedWheelCurl",
                                         {.sprite = Sprite("menu/wheel_curl"), .preserveAspect = true},
                                         kit::Centered({g.wheelSize * 0.62f, g.wheelSize * 0.62f}));
    curl.roundContent = true;  // the spiral lies well within its circle: its turn redraws only that square
    wheel.openedWheelCurl = &curl.Object();
    const float below = g.wheelSize + 2 * gap;

    // The buttons under it.
    platform::SceneObject& controls = kit::Row(
        column, "LayoutControls",
        {.spacing = layout.buttonSpacing * 0.6f, .align = TextAnchor::MiddleCenter, .controlWidth = true,
         .controlHeight = true},
        kit::At({0.5f, 1}, {g.tryButtonSize.x + g.buyButtonSize.x + g.infoButtonSize.x + 2 * layout.buttonSpacing,
                            g.tryButtonSize.y},
                {0, -below}));
    element.layoutControls = &controls;
    platform::Button& tryButton = IconButton(controls, "TryButton", "Попробовать", Sprite("game/trial_ticket"),
                                             g.tryButtonSize, layout.captionSize, layout.iconSize);
    element.tryButton = &tryButton;

    platform::SceneObject& attempts = kit::Row(controls, "GameCollectionTryingAttemptsElement",
                                               {.spacing = 12, .align = TextAnchor::MiddleCenter,
                                                .controlWidth = true, .controlHeight = false});
    kit::PreferSize(attempts, g.tryButtonSize.x, g.tryButtonSize.y);
    platform::SceneObject& ticket = kit::Child(attempts, "TrialTicketIcon");
    kit::MakePicture(ticket, {.sprite = Sprite("game/trial_ticket"), .preserveAspect = true});
    kit::PreferSize(ticket, layout.iconSize * 0.8f, layout.iconSize * 0.8f);
    auto& attemptsElement = attempts.AddComponent<GameCollectionTryingAttemptsElement>();
    kit::LabelStyle attemptsStyle = look::Caption(layout.captionSize);
    attemptsStyle.wrap = false;
    attemptsStyle.color = palette::GoldLight;
    attemptsStyle.autoSize = true;
    attemptsStyle.minSize = layout.captionSize * 0.6f;
    platform::Text& attemptsText = kit::Label(attempts, "TryingAttemptsText", "", attemptsStyle);
    kit::PreferSize(attemptsText.Object(), g.tryButtonSize.x - layout.iconSize * 0.8f - 12, g.tryButtonSize.y);
    attemptsElement._tryingAttemptsText = &attemptsText;
    element._gameCollectionTryingAttemptsElement = &attemptsElement;

    // The buy button carries the price.
    platform::Button& buy = IconButton(controls, "BuyButton", "", Sprite("ui/icon_buy"), g.buyButtonSize,
                                       layout.captionSize, layout.iconSize);
    element.buyButton = &buy;
    kit::LabelStyle priceStyle = look::Money(layout.captionSize);
    priceStyle.wrap = false;
    priceStyle.autoSize = true;
    priceStyle.minSize = layout.captionSize * 0.6f;
    platform::Text& price = kit::Label(buy.Object(), "GameThemePriceElement", "", priceStyle);
    kit::PreferSize(price.Object(), g.buyButtonSize.x - layout.iconSize - 70, g.buyButtonSize.y);
    auto& priceElement = price.Object().AddComponent<GameThemePriceElement>();
    priceElement._moneyValue = &price;
    element._gameThemePriceElement = &priceElement;

    platform::Button& info = IconButton(controls, "InfoButton", "", Sprite("menu/select_info"),
                                        g.infoButtonSize, layout.captionSize, layout.iconSize * 0.8f);
    element.infoButton = &info;

    // The chosen lifelines' sockets and what the lifelines do.
    platform::SceneObject& sockets = kit::Row(
        column, "LifelinesSockets",
        {.spacing = layout.buttonSpacing, .align = TextAnchor::MiddleCenter, .controlWidth = true,
         .controlHeight = true},
        kit::At({0.5f, 1}, {3 * g.socketSize + 2 * layout.buttonSpacing, g.socketSize},
                {0, -below}));
    for (int i = 0; i < 3; ++i) {
        platform::SceneObject& socket = kit::Child(sockets, "SelectedLifelineSocket" + std::to_string(i));
        kit::MakePicture(socket, {.sprite = Sprite("menu/wheel_socket"), .preserveAspect = true});
        kit::PreferSize(socket, g.socketSize, g.socketSize);
    }
    element.lifelinesSockets = &sockets;
    const Vec2 aboutSize{g.tryButtonSize.x + g.buyButtonSize.x * 0.5f, g.tryButtonSize.y};
    platform::Button& about = kit::TextButton(
        column, "AboutLifelinesButton", "Что дают подсказки?", look::PlateStyle(layout.captionSize),
        kit::At({0.5f, 1}, aboutSize, {0, -below - g.socketSize - gap}));
    element.aboutLifelinesButton = &about;
    return container;
}

}  // namespace

std::string CollectionTitle(std::string_view name) {
    static const std::pair<std::string_view, std::string_view> kTitles[] = {
        {"vantor", "Классика"}, {"history", "История"}, {"literature", "Литература"}, {"music", "Музыка"}};
    for (const auto& [known, title] : kTitles) {
        if (known == name) return std::string(title);
    }
    return std::string(name);
}

std::unique_ptr<platform::SceneObject> BuildSelectGameView(const ScreenLayout& layout) {
    const SelectGameLayout& g = layout.selectGame;
    auto root = std::make_unique<platform::SceneObject>("SelectGameView");
    root->SetActive(false);
    root->AddComponent<platform::Canvas>();
    kit::MakePicture(*root, {.color = palette::Clear, .raycastTarget = true});
    // The backdrop, a little wider than the screen: it drifts with the carousel.
    platform::SceneObject& backdrop = kit::Child(*root, "Backdrop", kit::Fill(-g.backdropReach));
    kit::MakePicture(backdrop, {.sprite = Sprite("menu/select_backdrop")});
    auto& drift = backdrop.AddComponent<SelectGameBackdropDrift>();
    drift.reach = g.backdropReach;
    drift.unitsPerPanel = g.backdropDrift;
    auto& view = root->AddComponent<SelectGameView>();
    view._layout = g;

    kit::Label(*root, "Heading", "Выберите сборник", look::Title(layout.titleSize),
               {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                .position = {0, -layout.margin * 0.6f - g.backButtonSize.y - 8}, .size = {-2 * layout.margin, layout.titleSize * 1.4f}});
    view._backButton = &BuildBackButton(*root, layout);
    BuildMoneyPanel(*root, layout, layout.margin * 0.6f);

    // The carousel: a pointer catcher over its region, the row of covers inside.
    const float top = layout.margin * 0.6f + g.backButtonSize.y + layout.titleSize * 1.5f;
    platform::SceneObject& carousel = kit::Child(*root, "ScrollSnap",
                                                 {.anchorMin = g.carouselMin, .anchorMax = g.carouselMax,
                                                  .position = {0, -top * 0.5f + layout.margin * 0.5f}, .size = {0, -top + layout.margin}});
    kit::MakePicture(carousel, {.color = palette::Clear, .raycastTarget = true});
    carousel.AddComponent<platform::RectMask>();
    platform::SceneObject& row = kit::Child(carousel, "CarouselRow", kit::Centered({0, 0}));
    kit::IgnoreLayout(row);
    auto& snap = carousel.AddComponent<platform::ScrollSnap>();
    snap.content = &row;
    snap.panelStep = g.panelStep;
    snap.AddTransitionEffect(std::make_unique<YPosition>(g.sink));
    view._scrollSnap = &snap;
    drift.carousel = &snap;

    platform::kit::ButtonStyle arrowStyle{.background = {.sprite = Sprite("menu/select_arrow"), .preserveAspect = true}};
    // The arrows turn about their middle (the left one is the right one turned), so they stay inside the carousel.
    const kit::Placement left{.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0.5f, 0.5f},
                              .position = {g.arrowSize.x * 0.5f + 8, 0}, .size = g.arrowSize};
    const kit::Placement right{.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0.5f, 0.5f},
                               .position = {-g.arrowSize.x * 0.5f - 8, 0}, .size = g.arrowSize};
    platform::Button& previous = kit::TextButton(carousel, "PreviousButton", "", arrowStyle, left);
    previous.Object().Transform().localRotation = 180.0f;
    previous.BindKey(platform::Key::Left);
    view._previousButton = &previous;
    platform::Button& next = kit::TextButton(carousel, "NextButton", "", arrowStyle, right);
    next.BindKey(platform::Key::Right);
    view._nextButton = &next;

    BuildWheel(*root, layout, view);
    return root;
}

std::unique_ptr<platform::SceneObject> BuildPlainGameCover(const GameThemeData& collection,
                                                           const SelectGameLayout& layout) {
    auto root = std::make_unique<platform::SceneObject>("GameCover " + collection.Name());
    root->Transform().sizeDelta = layout.coverSize;
    auto& cover = root->AddComponent<PlainGameCover>();
    kit::MakePicture(*root, {.sprite = Sprite("menu/cover_plain"), .raycastTarget = true});
    auto& button = root->AddComponent<platform::Button>();
    button.BindKey(platform::Key::Return);
    cover.selectGameThemeButton = &button;

    const Vec2 size = layout.coverSize;
    kit::LabelStyle title = look::Title(layout.coverTitleSize);
    title.wrap = false;
    title.autoSize = true;
    title.minSize = layout.coverTitleSize * 0.5f;
    kit::Label(*root, "CoverTitle", CollectionTitle(collection.Name()), title,
               {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -size.y * 0.3f},
                .size = {-size.x * 0.14f, layout.coverTitleSize * 1.4f}});
    kit::LabelStyle body = look::Body(layout.coverTextSize);
    body.richText = false;
    body.autoSize = true;
    body.minSize = layout.coverTextSize * 0.6f;
    body.align = TextAnchor::UpperCenter;
    kit::Label(*root, "CoverDescription", collection.Description(), body,
               kit::FillWith({size.x * 0.1f, size.x * 0.1f, size.y * 0.3f + layout.coverTitleSize * 1.7f,
                              size.y * 0.14f}));

    platform::SceneObject& darken = kit::Child(*root, "Darken");
    kit::MakePicture(darken, {.sprite = Sprite("menu/cover_plain"), .color = {4, 10, 26, 150}});
    auto& group = darken.AddComponent<platform::CanvasGroup>();
    group.blocksRaycasts = false;
    cover.darken = &group;
    return root;
}

std::unique_ptr<platform::SceneObject> BuildPlainGameCoverMiniature(const std::string& collectionName, float size) {
    auto root = std::make_unique<platform::SceneObject>("GameCoverMiniature " + collectionName);
    root->Transform().sizeDelta = {size, size};
    kit::MakePicture(*root, {.sprite = Sprite("menu/cover_miniature"), .preserveAspect = true, .raycastTarget = true});
    root->AddComponent<platform::Button>();
    kit::LabelStyle title = look::Title(size * 0.15f);
    title.wrap = false;
    title.autoSize = true;
    title.minSize = size * 0.07f;
    kit::Label(*root, "MiniatureTitle", CollectionTitle(collectionName), title,
               kit::Centered({size * 0.76f, size * 0.24f}, {0, -size * 0.04f}));
    return root;
}

std::unique_ptr<platform::SceneObject> BuildAboutLifelinesDialog(const ScreenLayout& layout) {
    DialogFrame frame = DialogFrame::Center("AboutLifelinesDialog", layout);
    auto& dialog = frame.Attach<AboutLifelinesDialog>();
    platform::SceneObject& panel = frame.Panel();
    kit::Label(panel, "Title", "Подсказки", look::Title(layout.titleSize));
    struct Row {
        const char* name;
        const char* sprite;
        const char* title;
        const char* text;
    };
    static const Row kRows[] = {
        {"FiftyFifty", "game/lifeline_fifty_fifty", "50 на 50", "Убирает два неверных ответа."},
        {"AudienceHelp", "game/lifeline_audience", "Помощь зала",
         "Зал голосует, и за верный ответ отдана больше чем половина голосов."},
        {"FriendHelp", "game/lifeline_friend", "Звонок другу",
         "Друг в переписке называет верный ответ; таймер ждёт, пока вы читаете."},
        {"ChangeQuestion", "game/lifeline_change", "Замена вопроса",
         "Другой вопрос на ту же сумму; таймер начинает отсчёт заново."},
        {"CanMakeMistake", "game/lifeline_shield", "Право на ошибку",
         "Первый неверный ответ на этот вопрос прощается: можно ответить ещё раз."},
    };
    kit::LabelStyle name = look::Heading(layout.captionSize);
    name.wrap = false;
    kit::LabelStyle text = look::Body(layout.bodySize * 0.85f);
    text.align = TextAnchor::UpperLeft;
    const float icon = layout.lifelineIconSize;
    for (const Row& r : kRows) {
        platform::SceneObject& line = kit::Row(panel, std::string(r.name) + "Row",
                                               {.spacing = 20, .align = TextAnchor::UpperLeft, .controlWidth = true,
                                                .controlHeight = true});
        platform::SceneObject& picture = kit::Child(line, std::string(r.name) + "Icon");
        kit::MakePicture(picture, {.sprite = Sprite(r.sprite), .preserveAspect = true});
        kit::PreferSize(picture, icon, icon);
        platform::SceneObject& words = kit::Column(line, std::string(r.name) + "Words",
                                                   {.spacing = 4, .align = TextAnchor::UpperLeft});
        kit::PreferSize(words, layout.dialogWidth - 2 * layout.dialogPadding - icon - 20, -1);
        kit::Label(words, std::string(r.name) + "Title", r.title, name);
        kit::Label(words, std::string(r.name) + "Text", r.text, text);
    }
    kit::LabelStyle note = look::Caption(layout.bodySize * 0.8f);
    note.align = TextAnchor::MiddleCenter;
    kit::Label(panel, "Note", "В игру берут три подсказки из пяти, каждую — на один раз.", note);
    platform::Button& close = look::PlateButton(panel, "CloseButton", "Понятно", layout.buttonSize);
    close.BindKey(platform::Key::Return);
    dialog._closeButton = &close;
    return frame.Take();
}

}  // namespace sv
