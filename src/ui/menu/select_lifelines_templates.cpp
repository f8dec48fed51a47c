#include "ui/menu/select_lifelines_templates.hpp"

#include <algorithm>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/look.hpp"
#include "ui/common/palette.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/drag_select_templates.hpp"
#include "ui/game/lifeline_templates.hpp"
#include "ui/menu/select_lifelines_view.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::SceneObject;
using platform::Sprite;
using platform::TextAnchor;
using platform::Vec2;

namespace {

// A block whose top edge lies `top` below the screen's top, centred across it.
kit::Placement FromTop(float top, Vec2 size, float x = 0.0f) {
    return {.anchorMin = {0.5f, 1.0f}, .anchorMax = {0.5f, 1.0f}, .pivot = {0.5f, 1.0f}, .position = {x, -top},
            .size = size};
}

platform::Button& BackButton(SceneObject& root, const ScreenLayout& layout) {
    const Vec2 size = layout.selectLifelines.backButtonSize;
    platform::Button& button = kit::TextButton(root, "BackButton", "", look::PlateStyle(layout.captionSize),
                                               kit::At({0, 1}, size, {layout.margin, -layout.margin}));
    button.BindKey(platform::Key::Escape);  // the phone's back button
    const float icon = size.y * 0.5f;
    kit::Picture(button.Object(), "BackButtonIcon", {.sprite = Sprite("menu/lifelines_back"), .preserveAspect = true},
                 kit::At({0, 0.5f}, {icon, icon}, {size.y * 0.32f, 0}));
    kit::LabelStyle caption = look::PlateStyle(layout.captionSize).caption;
    kit::Label(button.Object(), "BackButtonCaption", "Назад", caption,
               kit::FillWith({size.y * 0.32f + icon, size.y * 0.2f, 6, 6}));
    return button;
}

// The chosen sockets: numbered wells on a panel under the title.
void ChosenSockets(SceneObject& root, const ScreenLayout& layout, SelectLifelinesView& view) {
    const SelectLifelinesLayout& g = layout.selectLifelines;
    SceneObject& panel = look::Panel(root, "ChosenPanel", FromTop(g.chosenTop, g.chosenPanel, g.chosenX));
    const float heading = layout.captionSize * 1.6f;
    kit::Label(panel, "ChosenHeading", "Ваши подсказки", look::Title(layout.captionSize),
               kit::TopBand(layout.dialogPadding * 0.5f, heading, layout.dialogPadding));
    const Vec2 size = layout.lifelineSize;
    const float step = size.x * g.chosenScale + g.chosenSpacing;
    const float y = -(layout.dialogPadding * 0.5f + heading) * 0.5f;
    for (int k = 0; k < SelectLifelinesView::LIFELINES_COUNT_TO_SELECT; ++k) {
        const std::string name = "SelectedLifelinesSocket" + std::to_string(k);
        SceneObject& socket = kit::Child(panel, name, kit::Centered(size, {static_cast<float>(k - 1) * step, y}));
        kit::MakePicture(socket, {.sprite = Sprite("menu/socket_chosen")});
        socket.Transform().localScale = {g.chosenScale, g.chosenScale};
        // Seen while the socket is empty; the lifeline covers it.
        kit::Label(socket, name + "Number", std::to_string(k + 1),
                   {.size = g.numberSize, .fontStyle = platform::FontStyle::Bold,
                    .color = {palette::Gold.r, palette::Gold.g, palette::Gold.b, 150},
                    .align = TextAnchor::MiddleCenter, .wrap = false});
        view._selectedLifelinesSockets[static_cast<std::size_t>(k)] = &socket;
    }
}

// The home sockets in rows of g.homeColumns, each with its lifeline's name beneath.
void HomeSockets(SceneObject& root, const ScreenLayout& layout, SelectLifelinesView& view) {
    const SelectLifelinesLayout& g = layout.selectLifelines;
    const Vec2 size = layout.lifelineSize;
    const int columns = std::max(1, g.homeColumns);
    const int count = SelectLifelinesView::LIFELINES_COUNT;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        const int inRow = std::min(columns, count - row * columns);
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * (size.x + g.homeSpacing.x);
        const float top = g.homeTop + static_cast<float>(row) * (size.y + g.homeSpacing.y);
        const std::string name = "LifelinesSocket" + std::to_string(i);
        SceneObject& socket = kit::Child(root, name, FromTop(top, size, x));
        kit::MakePicture(socket, {.sprite = Sprite("menu/socket_home")});
        const LifelineType type = kHomeLifelineOrder[i];
        kit::Label(socket, name + "Name", std::string(LifelineTitle(type)),
                   {.size = g.nameSize, .fontStyle = platform::FontStyle::Bold, .color = palette::Text,
                    .align = TextAnchor::MiddleCenter, .wrap = false, .autoSize = true, .minSize = g.nameSize * 0.7f},
                   {.anchorMin = {0.5f, 0.0f}, .anchorMax = {0.5f, 0.0f}, .pivot = {0.5f, 1.0f},
                    .position = {0, -g.nameSize * 0.3f}, .size = {size.x + g.homeSpacing.x * 0.8f, g.nameSize * 1.5f}});
        view._lifelinesSockets[static_cast<std::size_t>(i)] = &socket;
        view._lifelinesTemplates[static_cast<std::size_t>(i)] = LifelineTemplatePath(type);
    }
}

// The difficulty: a heading, the selector, and what each target means under it.
void Difficulty(SceneObject& root, const ScreenLayout& layout, SelectLifelinesView& view) {
    const SelectLifelinesLayout& g = layout.selectLifelines;
    const float heading = layout.captionSize * 1.6f;
    kit::Label(root, "DifficultyHeading", "Сложность игры", look::Title(layout.captionSize),
               FromTop(g.difficultyTop, {layout.canvas.x - 2 * layout.margin, heading}));
    std::unique_ptr<SceneObject> built = BuildDifficultyDragSelect(layout);
    const auto* preferred = built->GetComponent<platform::LayoutElement>();
    const Vec2 size{preferred ? preferred->preferredWidth : 0.0f, preferred ? preferred->preferredHeight : 0.0f};
    const float selectorTop = g.difficultyTop + heading + layout.dialogSpacing * 0.5f;
    kit::Place(*built, FromTop(selectorTop, size));
    SceneObject& selector = root.AddChild(std::move(built));
    view._dragSelect = selector.GetComponent<DragSelect>();

    const DragSelectLayout& d = layout.dragSelect;
    const float step = d.cell.x + d.spacing;
    const float noteTop = selectorTop + size.y + layout.dialogSpacing * 0.4f;
    const Vec2 noteSize{d.cell.x + d.spacing * 0.5f, g.noteSize * 2.6f};
    kit::LabelStyle note = look::Caption(g.noteSize);
    note.align = TextAnchor::UpperCenter;
    kit::Label(root, "CommonGameNote", "Несгораемые суммы — обычные для уровня", note,
               FromTop(noteTop, noteSize, -step));
    kit::Label(root, "RiskyGameNote", "Одну несгораемую сумму выберете сами", note, FromTop(noteTop, noteSize, step));
}

}  // namespace

std::string_view LifelineTitle(LifelineType type) {
    switch (type) {
        case LifelineType::AudienceHelp:
            return "Помощь зала";
        case LifelineType::CanMakeMistake:
            return "Право на ошибку";
        case LifelineType::ChangeQuestion:
            return "Замена вопроса";
        case LifelineType::FiftyFifty:
            return "50 на 50";
        case LifelineType::FriendHelp:
            return "Совет друга";
    }
    return {};
}

std::unique_ptr<SceneObject> BuildSelectLifelinesView(const ScreenLayout& layout) {
    auto root = std::make_unique<SceneObject>("SelectLifelinesView");
    root->SetActive(false);
    root->AddComponent<platform::Canvas>();
    kit::MakePicture(*root, {.sprite = Sprite("menu/lifelines_backdrop"), .raycastTarget = true});
    auto& view = root->AddComponent<SelectLifelinesView>();

    view._backButton = &BackButton(*root, layout);
    const float side = layout.margin * 1.5f + layout.selectLifelines.backButtonSize.x;
    kit::LabelStyle title = look::Title(layout.titleSize);
    title.wrap = false;
    title.autoSize = true;
    kit::Label(*root, "Title", "Перед игрой", title,
               kit::TopBand(layout.margin, layout.selectLifelines.backButtonSize.y, side));

    ChosenSockets(*root, layout, view);
    const SelectLifelinesLayout& g = layout.selectLifelines;
    kit::LabelStyle hint = look::Body(g.hintSize);
    hint.color = palette::GoldLight;
    view._hintText = &kit::Label(*root, "HintText", "", hint,
                                 FromTop(g.hintTop, {layout.canvas.x - 2 * layout.margin, g.hintSize * 1.8f}));
    HomeSockets(*root, layout, view);
    Difficulty(*root, layout, view);
    // Last, so a lifeline in flight passes over everything else. (The
    // difficulty selector has an "AnimationLayout" of its own.)
    view.animationLayout = &kit::Child(*root, "LifelinesAnimationLayout", kit::Fill());
    return root;
}

}  // namespace sv
