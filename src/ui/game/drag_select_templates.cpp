#include "ui/game/drag_select_templates.hpp"

#include <algorithm>

#include "content/content_error.hpp"
#include "content/level_config.hpp"
#include "content/level_data.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/physics2d/box_collider_2d.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/money_format.hpp"
#include "ui/common/palette.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/drag_select_element.hpp"
#include "ui/game/drag_select_option.hpp"

namespace sv {

namespace kit = platform::kit;
using platform::SceneObject;
using platform::Sprite;
using platform::Vec2;

namespace {

// The token's trigger area: a small square at the coin's centre, narrower
// than the gaps between the targets, so it is over one target at a time. (A
// token leaving one target clears the "over a target" flag even while it is
// over the next, so an area wide enough to span a gap would, on a diagonal
// drag, let go of a target it is plainly over.)
constexpr float kTokenAreaShareOfGap = 0.75f;

struct Target {
    std::string value;
    std::string text;
    Vec2 at;
};

struct Grid {
    Vec2 size;      // the whole selector
    Vec2 tokenAt;   // the token's cell, from the middle
    Vec2 bounds;    // from the token's cell to the farthest cell centre
};

void Sparkles(SceneObject& target, const std::string& name, Vec2 cell, DragSelectOption& option) {
    SceneObject& o = kit::Child(target, name, kit::Centered({cell.x + 160.0f, cell.y + 160.0f}));
    auto& fx = o.AddComponent<platform::ParticleSystem>();
    fx.fromEdge = true;
    fx.rate = 70.0f;
    fx.speed = 50.0f;
    fx.lifetime = 0.7f;
    fx.startSize = 22.0f;
    fx.endSize = 4.0f;
    fx.startColor = palette::GoldLight;
    fx.endColor = platform::Color{palette::Gold.r, palette::Gold.g, palette::Gold.b, 0};
    fx.sprite = Sprite("game/selector_sparkle");
    option.effects.emplace_back(fx);
}

DragSelectOption& AddTarget(SceneObject& root, const DragSelectLayout& g, const Target& t) {
    const std::string name = DragSelectOptionName(t.value);
    SceneObject& o = kit::Child(root, name, kit::Centered(g.cell, t.at));
    kit::MakePicture(o, {.sprite = Sprite("game/selector_target_common")});
    o.AddComponent<platform::BoxCollider2D>();
    kit::Label(o, name + "Text", t.text,
               {.size = g.sumSize,
                .fontStyle = platform::FontStyle::Bold,
                .color = palette::Text,
                .align = platform::TextAnchor::MiddleCenter,
                .wrap = false,  // one line, shrunk to the plate's width
                .richText = true,
                .autoSize = true,
                .minSize = g.sumSize * 0.6f},
               kit::Fill(g.cell.y * 0.14f));
    auto& option = o.AddComponent<DragSelectOption>();
    option.optionCommonSprite = Sprite("game/selector_target_common");
    option.optionSelectedSprite = Sprite("game/selector_target_selected");
    option._return_value = t.value;
    Sparkles(o, name + "Sparkles", g.cell, option);
    return option;
}

// Targets, then the token's resting slot, then the layer the token is lifted
// into while dragged (drawn over everything else).
std::unique_ptr<SceneObject> Build(std::string_view name, const DragSelectLayout& g, const Grid& grid,
                                   const std::vector<Target>& targets) {
    auto root = std::make_unique<SceneObject>(std::string(name));
    kit::PreferSize(*root, grid.size.x, grid.size.y);
    auto& select = root->AddComponent<DragSelect>();
    for (const Target& t : targets) select._options.emplace_back(AddTarget(*root, g, t));

    SceneObject& base = kit::Child(*root, "BaseLayout", kit::Centered({g.tokenSize, g.tokenSize}, grid.tokenAt));
    // A fixed size, not stretched over its slot: it keeps its size when lifted out of it.
    SceneObject& token = kit::Child(base, "DragSelectElement", kit::Centered({g.tokenSize, g.tokenSize}));
    kit::MakePicture(token, {.sprite = Sprite("game/selector_token"), .preserveAspect = true, .raycastTarget = true});
    const float area = std::min(g.tokenSize * 0.5f, g.spacing * kTokenAreaShareOfGap);
    token.AddComponent<platform::BoxCollider2D>().size = Vec2{area, area};
    auto& element = token.AddComponent<DragSelectElement>();
    element.elementEnabledSprite = Sprite("game/selector_token");
    element.elementDisabledSprite = Sprite("game/selector_token_disabled");
    element.bounds = grid.bounds;
    element.animationLayout = &kit::Child(*root, "AnimationLayout", kit::Fill());
    select._dragSelectElement = &element;
    return root;
}

}  // namespace

std::string DragSelectOptionName(std::string_view value) { return "DragSelectOption" + std::string(value); }

std::vector<std::string> FireproofSummTexts() {
    std::vector<std::string> texts;
    for (int rung = 1; rung <= kFireproofChoiceRungs; ++rung) texts.push_back(std::to_string(rung));
    if (!platform::Runtime::HasCurrent()) return texts;
    try {
        const LevelConfig level = LevelConfig::Load(platform::Runtime::Current().Res());
        const auto& tree = level.LevelData()->MoneyTree();
        for (std::size_t i = 0; i < texts.size() && i < tree.size(); ++i) texts[i] = FormatPrize(tree[i]);
    } catch (const ContentError&) {
        // The level loader reports the broken record; the targets show the rung numbers.
    }
    return texts;
}

std::unique_ptr<SceneObject> BuildFireproofSummDragSelect(const ScreenLayout& layout) {
    return BuildFireproofSummDragSelect(layout, FireproofSummTexts());
}

std::unique_ptr<SceneObject> BuildFireproofSummDragSelect(const ScreenLayout& layout,
                                                          const std::vector<std::string>& sums) {
    const DragSelectLayout& g = layout.dragSelect;
    // The targets and the token's cell, row by row from the bottom (the sums
    // climb like the ladder), the token in the middle cell.
    const int columns = std::max(1, g.columns | 1);
    const int rows = (kFireproofChoiceRungs + 1 + columns - 1) / columns | 1;
    const Vec2 step{g.cell.x + g.spacing, g.cell.y + g.spacing};
    auto cellAt = [&](int column, int row) {
        return Vec2{(static_cast<float>(column) - static_cast<float>(columns - 1) * 0.5f) * step.x,
                    (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * step.y};
    };
    const int tokenColumn = columns / 2, tokenRow = rows / 2;
    std::vector<Target> targets;
    for (int row = 0; row < rows && static_cast<int>(targets.size()) < kFireproofChoiceRungs; ++row) {
        for (int column = 0; column < columns && static_cast<int>(targets.size()) < kFireproofChoiceRungs; ++column) {
            if (column == tokenColumn && row == tokenRow) continue;
            const int rung = static_cast<int>(targets.size()) + 1;
            const std::size_t i = static_cast<std::size_t>(rung - 1);
            targets.push_back({std::to_string(rung), i < sums.size() ? sums[i] : std::to_string(rung), cellAt(column, row)});
        }
    }
    const Grid grid{.size = {static_cast<float>(columns) * step.x - g.spacing, static_cast<float>(rows) * step.y - g.spacing},
                    .tokenAt = cellAt(tokenColumn, tokenRow),
                    .bounds = {static_cast<float>(columns / 2) * step.x, static_cast<float>(rows / 2) * step.y}};
    return Build(kFireproofSummDragSelectName, g, grid, targets);
}

std::unique_ptr<SceneObject> BuildDifficultyDragSelect(const ScreenLayout& layout) {
    const DragSelectLayout& g = layout.dragSelect;
    const float step = g.cell.x + g.spacing;
    const std::vector<Target> targets{{"CommonGame", "Обычная игра", {-step, 0.0f}},
                                      {"RiskyGame", "Рискованная игра", {step, 0.0f}}};
    const Grid grid{.size = {3.0f * step - g.spacing, g.cell.y}, .tokenAt = {}, .bounds = {step, g.cell.y * 0.25f}};
    return Build(kDifficultyDragSelectName, g, grid, targets);
}

}  // namespace sv
