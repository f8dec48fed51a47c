#include "ui/game/game_view_template.hpp"

#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/look.hpp"
#include "ui/common/palette.hpp"
#include "ui/game/game_view.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::SceneObject;
using platform::Sprite;
using platform::TextAnchor;
using platform::Vec2;

namespace {

kit::Placement PlacementOf(const ScreenArea& area) {
    return kit::At(area.anchor, area.size, area.position);
}

// A round gold-rimmed button that carries only an icon ("<name>Icon").
platform::Button& RoundButton(SceneObject& parent, const std::string& name, const ScreenArea& area, const char* icon,
                              float iconSize) {
    kit::ButtonStyle style{.background = {.sprite = Sprite("game/gameview_round_button"), .preserveAspect = true}};
    platform::Button& button = kit::TextButton(parent, name, "", style, PlacementOf(area));
    kit::Picture(button.Object(), name + "Icon", {.sprite = Sprite(icon), .preserveAspect = true},
                 kit::Centered({iconSize, iconSize}));
    return button;
}

// The plate button that stops the game: its icon, then its caption.
platform::Button& StopButton(SceneObject& parent, const ScreenLayout& layout) {
    const GameViewLayout& g = layout.gameView;
    const std::string name = "ExitGameWithMoneyButton";
    platform::Button& button =
        kit::TextButton(parent, name, "", look::PlateStyle(layout.captionSize), PlacementOf(g.stopButton));
    SceneObject& object = button.Object();
    kit::MakeRow(object, {.spacing = 16,
                          .padding = {30, 36, 8, 8},
                          .align = TextAnchor::MiddleCenter,
                          .controlWidth = true,
                          .controlHeight = false});
    SceneObject& icon = kit::Child(object, name + "Icon", kit::Centered({g.buttonIconSize, g.buttonIconSize}));
    kit::MakePicture(icon, {.sprite = Sprite("game/gameview_icon_take_money"), .preserveAspect = true});
    kit::PreferSize(icon, g.buttonIconSize, g.buttonIconSize);
    kit::LabelStyle caption = look::PlateStyle(layout.captionSize).caption;
    caption.wrap = false;
    platform::Text& text = kit::Label(object, name + "Caption", "Забрать деньги", caption);
    kit::PreferSize(text.Object(), -1, g.stopButton.size.y);
    return button;
}

// The three places of the lifeline buttons, side by side.
void LifelineSockets(SceneObject& root, const ScreenLayout& layout, GameView& view) {
    const GameViewLayout& g = layout.gameView;
    SceneObject& row =
        kit::Row(root, "LifelinesHolder", {.spacing = g.lifelineSpacing, .align = TextAnchor::MiddleCenter},
                 PlacementOf(g.lifelines));
    view._lifelinesGroup = &row.AddComponent<platform::CanvasGroup>();
    for (int i = 0; i < GameView::kLifelineSockets; ++i) {
        SceneObject& socket = kit::Child(row, "LifelinesSocket" + std::to_string(i));
        kit::PreferSize(socket, layout.lifelineSize.x, layout.lifelineSize.y);
        view._lifelinesSockets[static_cast<std::size_t>(i)] = &socket;
    }
}

// The answers' places: `answerColumns` columns, filled row by row (A B / C D).
SceneObject& AnswerSockets(SceneObject& parent, const ScreenLayout& layout, GameView& view) {
    const GameViewLayout& g = layout.gameView;
    const int columns = g.answerColumns < 1 ? 1 : g.answerColumns;
    const int rows = (GameView::kAnswers + columns - 1) / columns;
    const Vec2 cell = layout.answerSize;
    const Vec2 step{cell.x + g.answerSpacing.x, cell.y + g.answerSpacing.y};
    SceneObject& holder = kit::Child(parent, "AnswerWidgetsHolder");
    kit::PreferSize(holder, static_cast<float>(columns) * step.x - g.answerSpacing.x,
                    static_cast<float>(rows) * step.y - g.answerSpacing.y);
    for (int i = 0; i < GameView::kAnswers; ++i) {
        const Vec2 at{static_cast<float>(i % columns) * step.x, -static_cast<float>(i / columns) * step.y};
        SceneObject& socket = kit::Child(holder, "AnswerWidgetSocket" + std::to_string(i), kit::At({0, 1}, cell, at));
        view._answerWidgetSockets[static_cast<std::size_t>(i)] = &socket;
    }
    view._answerWidgetsHolder = &holder;
    return holder;
}

// What the player reads while choosing the fireproof sum: what it is and how to choose it.
void FireproofHeading(SceneObject& parent, const ScreenLayout& layout, GameView& view) {
    const GameViewLayout& g = layout.gameView;
    const float pad = layout.dialogPadding;
    // Anchored at a point, as a child of a column must be (the column sets its place and size).
    SceneObject& panel =
        look::Panel(parent, "FireproofSummsTableHolder", kit::Centered({g.gameElements.size.x, g.fireproofTitleSize}));
    kit::MakeColumn(panel, {.spacing = layout.dialogSpacing * 0.5f,
                            .padding = {pad, pad, pad * 0.7f, pad * 0.8f},
                            .align = TextAnchor::UpperCenter,
                            .expandWidth = true});
    kit::PreferSize(panel, g.gameElements.size.x, -1);
    kit::Label(panel, "FireproofSummsTitle", "Несгораемая сумма", look::Title(g.fireproofTitleSize));
    kit::Label(panel, "FireproofSummsHint",
               "Перетащите монету на сумму, которая останется у вас, даже если вы ошибётесь.",
               look::Body(g.fireproofHintSize));
    panel.SetActive(false);
    view._fireproofSummsTableHolder = &panel;
}

}  // namespace

std::unique_ptr<SceneObject> BuildGameView(const ScreenLayout& layout) {
    const GameViewLayout& g = layout.gameView;
    auto root = std::make_unique<SceneObject>("GameView");
    root->SetActive(false);
    root->AddComponent<platform::Canvas>();
    root->AddComponent<platform::CanvasGroup>();
    kit::MakePicture(*root, {.color = palette::Clear, .raycastTarget = true});  // the stage takes stray taps
    // The soft background is rasterised at half its size and drawn doubled:
    // a quarter of the pixels to make and keep, no edge worth the difference.
    SceneObject& background = kit::Child(*root, "Background", {.anchorMin = {0.25f, 0.25f}, .anchorMax = {0.75f, 0.75f},
                                                               .size = {0.0f, 0.0f}});
    background.Transform().localScale = {2.0f, 2.0f};
    kit::MakePicture(background, {.sprite = Sprite(g.background)});
    auto& view = root->AddComponent<GameView>();

    view._exitGameButton =
        &RoundButton(*root, "ExitGameButton", g.exitButton, "game/gameview_icon_exit", g.buttonIconSize);
    view._exitGameWithMoneyButton = &StopButton(*root, layout);
    view._showProgressListButton =
        &RoundButton(*root, "ShowProgressListButton", g.progressButton, "game/gameview_icon_ladder", g.buttonIconSize);
    LifelineSockets(*root, layout, view);
    view._timerSocket = &kit::Child(*root, "TimerSocket", PlacementOf(g.timer));

    SceneObject& elements =
        kit::Column(*root, "GameElementsHolder", {.spacing = g.elementsSpacing, .align = TextAnchor::MiddleCenter},
                    PlacementOf(g.gameElements));
    view._gameElementsHolder = &elements;
    SceneObject& question = kit::Child(elements, "QuestionHolder");
    kit::PreferSize(question, layout.questionSize.x, layout.questionSize.y);
    view._questionHolder = &question;
    AnswerSockets(elements, layout, view);
    FireproofHeading(elements, layout, view);
    // Sized by the selector Init puts there.
    SceneObject& select =
        kit::Column(elements, "FireproofSummsDragSelectHolder", {.align = TextAnchor::MiddleCenter}, kit::Centered({}));
    select.SetActive(false);
    view._fireproofSummsDragSelectHolder = &select;
    return root;
}

}  // namespace sv
