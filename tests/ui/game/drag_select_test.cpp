// The drag selector driven by the pointer on a real canvas: a release over a
// target names its value once, after the shrink; a release elsewhere glides
// home and names nothing; the drag area holds the token; leaving one of two
// targets it overlaps clears the one flag; the targets are sized at the first
// drag only; the menu's signals switch the token off and on with its hint;
// the arrows and Return do what a drag does; and the templates carry rungs 1–14 with their sums in both orientations.

#include "ui/game/drag_select.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/screen_table.hpp"
#include "audio/sound_manager.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "core/signals_menu.hpp"
#include "core/subscriptions.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/physics2d/box_collider_2d.hpp"
#include "platform/render/sprite_files.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/text.hpp"
#include "support/ui_fixture.hpp"
#include "ui/common/money_format.hpp"
#include "ui/game/drag_select_element.hpp"
#include "ui/game/drag_select_option.hpp"
#include "ui/game/drag_select_templates.hpp"
#include "ui/game/game_widget_templates.hpp"

namespace sv {
namespace {

using platform::RectGeometry;
using platform::Vec2;

// The sums of the shipped level, rung by rung.
const std::vector<int> kSums{100, 200, 300, 500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000};

class DragSelectStage : public testing_support::UiCanvasFixture {
protected:
    DragSelectStage() {
        ServiceLocator::Initialize();
        ServiceLocator::Current().Register<EventBus>(&bus);
        ServiceLocator::Current().Register<SoundManager>(&SoundManager::Asset());
        heard.Subscribe<OptionSelectedSignal>(bus, this, &DragSelectStage::OnOption, 0);
    }
    // The selector leaves the bus at its teardown, before the bus goes.
    ~DragSelectStage() override {
        heard.Clear();
        if (root) platform::SceneObject::Destroy(*root);
        Frame();
    }

    void OnOption(const OptionSelectedSignal& signal) { chosen.push_back(signal.Value); }

    void Place(std::unique_ptr<platform::SceneObject> built) {
        const auto* size = built->GetComponent<platform::LayoutElement>();
        built->Transform().sizeDelta = {size->preferredWidth, size->preferredHeight};
        root = &canvas.AddChild(std::move(built));
        select = root->GetComponent<DragSelect>();
        token = select->_dragSelectElement.Get();
        Frame();
    }
    void PlaceFireproof(const ScreenLayout& layout = app::PortraitLayout()) {
        std::vector<std::string> texts;
        for (int sum : kSums) texts.push_back(FormatPrize(sum));
        Place(BuildFireproofSummDragSelect(layout, texts));
    }

    platform::SceneObject& Target(const std::string& value) {
        platform::SceneObject* o = root->FindDescendant(DragSelectOptionName(value));
        EXPECT_NE(o, nullptr) << value;
        return *o;
    }
    static Vec2 At(const platform::SceneObject& o) { return RectGeometry::CanvasPosition(o); }
    Vec2 TokenAt() const { return At(token->Object()); }
    bool Lit(const std::string& value) {
        return Target(value).GetComponent<platform::Image>()->sprite.Name() == "game/selector_target_selected";
    }

    // Presses the token, moves through the points in steps, and lets go at the last.
    void Drag(const std::vector<Vec2>& points, bool release = true) {
        Vec2 at = TokenAt();
        Down(at);
        Frame();
        for (const Vec2& p : points) {
            for (int i = 1; i <= 4; ++i) {
                Move(at + (p - at) * (static_cast<float>(i) / 4.0f));
                Frame();
            }
            at = p;
        }
        if (!release) return;
        Up(at);
        Frame();
    }

    EventBus bus;
    Subscriptions heard;
    std::vector<std::string> chosen;
    platform::SceneObject* root = nullptr;
    DragSelect* select = nullptr;
    DragSelectElement* token = nullptr;
};

TEST_F(DragSelectStage, ReleasedOverAnyTargetTheTokenShrinksAwayAndNamesThatRungOnce) {
    for (const ScreenLayout* layout : {&app::PortraitLayout(), &app::LandscapeLayout()}) {
        for (int rung = 1; rung <= kFireproofChoiceRungs; ++rung) {
            SCOPED_TRACE(std::to_string(rung) + (layout == &app::PortraitLayout() ? " portrait" : " landscape"));
            chosen.clear();
            if (root) platform::SceneObject::Destroy(*root);
            Frame();
            PlaceFireproof(*layout);
            const Vec2 rest = TokenAt();
            const std::string value = std::to_string(rung);
            Drag({At(Target(value))});
            EXPECT_TRUE(token->overOption);
            EXPECT_TRUE(Lit(value));
            rt.Advance(0.3);
            EXPECT_TRUE(chosen.empty()) << "named before the shrink ended";
            rt.Advance(0.15);
            ASSERT_EQ(chosen, std::vector<std::string>{value});
            EXPECT_EQ(FireproofRungOf(chosen.front()), rung);
            EXPECT_FLOAT_EQ(token->Object().Transform().localScale.x, 0.0f);
            EXPECT_NEAR(TokenAt().x, rest.x, 0.5f);
            EXPECT_NEAR(TokenAt().y, rest.y, 0.5f);
            EXPECT_EQ(token->Object().Parent(), token->baseLayout.Get());
            rt.Advance(1.0);
            EXPECT_EQ(chosen.size(), 1u);
        }
    }
}

TEST_F(DragSelectStage, ReleasedOverNothingItGlidesHomeUncatchableAndNamesNothing) {
    PlaceFireproof();
    const Vec2 rest = TokenAt();
    Drag({rest + Vec2{300.0f, 0.0f}, rest + Vec2{0.0f, 30.0f}});  // over rung 8, and back into its own cell
    EXPECT_FALSE(token->overOption);
    Frame();
    EXPECT_FALSE(token->Catchable()) << "caught on its way home";
    EXPECT_EQ(token->Object().Parent(), token->animationLayout.Get()) << "drawn over the targets while it moves";
    rt.Advance(0.45);
    EXPECT_NEAR(TokenAt().x, rest.x, 0.5f);
    EXPECT_NEAR(TokenAt().y, rest.y, 0.5f);
    EXPECT_TRUE(token->Catchable());
    EXPECT_EQ(token->Object().Parent(), token->baseLayout.Get());
    rt.Advance(1.0);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DragSelectStage, TheTokenStaysWithinItsBoundsYetReachesTheFarthestTargets) {
    PlaceFireproof();
    const Vec2 rest = TokenAt();
    Down(rest);
    Frame();
    Move(rest + Vec2{3000.0f, -3000.0f});
    Frame();
    Move(rest + Vec2{3100.0f, -3100.0f});
    Frame();
    EXPECT_NEAR(TokenAt().x, rest.x + token->bounds.x, 0.5f);
    EXPECT_NEAR(TokenAt().y, rest.y - token->bounds.y, 0.5f);
    // The corner: rung 3 sits bottom right, its centre just within reach.
    EXPECT_NEAR(TokenAt().x, At(Target("3")).x, 0.5f);
    EXPECT_NEAR(TokenAt().y, At(Target("3")).y, 0.5f);
    Up(rest + Vec2{3100.0f, -3100.0f});
    Frame();
    rt.Advance(0.5);
    EXPECT_EQ(chosen, std::vector<std::string>{"3"});
}

TEST_F(DragSelectStage, LeavingEitherOfTwoOverlappedTargetsClearsTheFlagAndTheTokenReturns) {
    PlaceFireproof();
    // A token whose area is wider than the gap between two targets.
    token->Object().GetComponent<platform::BoxCollider2D>()->size = Vec2{66.0f, 66.0f};
    const Vec2 left = At(Target("9")), middle = At(Target("10"));
    // Over rung 9, then on the gap where the token's area touches 9 and 10,
    // then on into 10 far enough to leave 9: it is over 10, but the one flag
    // was cleared by leaving 9.
    const float gapX = (left.x + middle.x) * 0.5f;
    Drag({left, {gapX, left.y}, {gapX + 40.0f, left.y}}, false);
    EXPECT_TRUE(Lit("10"));
    EXPECT_FALSE(Lit("9"));
    EXPECT_FALSE(token->overOption);
    EXPECT_EQ(token->selectedOption.Get(), Target("10").GetComponent<DragSelectOption>());
    Up({gapX + 40.0f, left.y});
    Frame();
    rt.Advance(0.5);
    EXPECT_TRUE(chosen.empty());
    EXPECT_FLOAT_EQ(token->Object().Transform().localScale.x, 1.0f);
}

TEST_F(DragSelectStage, TargetsAreSizedAtTheFirstDragOnly) {
    PlaceFireproof();
    auto* option = Target("1").GetComponent<DragSelectOption>();
    option->colliderPaddingXPercents = 50.0f;
    option->effectsPaddingX = 10.0f;
    EXPECT_FALSE(select->OptionsInitialized());
    Drag({TokenAt() + Vec2{0.0f, 30.0f}});
    EXPECT_TRUE(select->OptionsInitialized());
    const platform::BoxCollider2D* area = Target("1").GetComponent<platform::BoxCollider2D>();
    const Vec2 cell = app::PortraitLayout().dragSelect.cell;
    ASSERT_TRUE(area->size.has_value());
    EXPECT_FLOAT_EQ(area->size->x, cell.x * 0.5f);
    EXPECT_FLOAT_EQ(area->size->y, cell.y);
    const platform::ParticleSystem* fx = option->effects.front().Get();
    EXPECT_FLOAT_EQ(fx->radius, cell.x * 0.5f - 10.0f);

    rt.Advance(0.5);
    option->colliderPaddingXPercents = 100.0f;
    Drag({TokenAt() + Vec2{0.0f, 30.0f}});
    EXPECT_FLOAT_EQ(area->size->x, cell.x * 0.5f) << "resized by a second drag";
}

TEST_F(DragSelectStage, TheMenuSignalsSwitchTheTokenOffAndOnWithItsHint) {
    Place(BuildDifficultyDragSelect(app::PortraitLayout()));
    const Vec2 rest = TokenAt();
    bus.Invoke(DeactivateDragSelectElementSignal());
    auto* image = token->Object().GetComponent<platform::Image>();
    EXPECT_EQ(image->sprite.Name(), "game/selector_token_disabled");
    EXPECT_FALSE(token->Object().GetComponent<platform::BoxCollider2D>()->Enabled());
    Drag({At(Target("RiskyGame"))});
    EXPECT_NEAR(TokenAt().x, rest.x, 0.5f) << "a disabled token was dragged";
    rt.Advance(0.5);
    EXPECT_TRUE(chosen.empty());

    bus.Invoke(ActivateDragSelectElementSignal());
    EXPECT_EQ(image->sprite.Name(), "game/selector_token");
    rt.Advance(0.3);  // the hint waits 0.2 s, then punches for 0.8 s
    EXPECT_FALSE(token->Catchable());
    rt.Advance(0.2);
    EXPECT_GT(std::fabs(TokenAt().x - rest.x), 1.0f) << "no punch";
    rt.Advance(0.6);
    EXPECT_TRUE(token->Catchable());
    EXPECT_NEAR(TokenAt().x, rest.x, 0.5f);
    EXPECT_NEAR(TokenAt().y, rest.y, 0.5f);

    Drag({At(Target("RiskyGame"))});
    rt.Advance(0.5);
    EXPECT_EQ(chosen, std::vector<std::string>{"RiskyGame"});
}

TEST_F(DragSelectStage, ShownAgainAfterAChoiceTheTokenIsWholeAndTheTargetAtRest) {
    PlaceFireproof();
    Drag({At(Target("5"))});
    rt.Advance(0.5);
    ASSERT_EQ(chosen.size(), 1u);
    root->SetActive(false);
    Frame();
    root->SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(token->Object().Transform().localScale.x, 1.0f);
    EXPECT_FALSE(Lit("5"));
    EXPECT_TRUE(token->Catchable());
    Drag({At(Target("7"))});
    rt.Advance(0.5);
    EXPECT_EQ(chosen, (std::vector<std::string>{"5", "7"}));
}

TEST_F(DragSelectStage, TheArrowsCarryTheTokenFromTargetToTargetAndReturnLetsItGo) {
    PlaceFireproof();
    auto press = [this](platform::Key key) {
        ui.Input().Push(platform::InputEvent::KeyDown(key));
        Frame();
    };
    press(platform::Key::Return);  // nothing held: Return does nothing
    rt.Advance(0.5);
    EXPECT_TRUE(chosen.empty());

    // From home the nearest target on the right is rung 8 (beside the token);
    // then the sums go up with Right and down with Left.
    struct Step {
        platform::Key key;
        const char* lit;
    };
    const Step steps[] = {{platform::Key::Right, "8"}, {platform::Key::Right, "9"}, {platform::Key::Left, "8"},
                          {platform::Key::Left, "7"}, {platform::Key::Left, "6"}};
    for (const Step& step : steps) {
        press(step.key);
        SCOPED_TRACE(step.lit);
        EXPECT_TRUE(Lit(step.lit));
        EXPECT_TRUE(token->overOption);
    }
    press(platform::Key::Return);
    rt.Advance(0.5);
    EXPECT_EQ(chosen, std::vector<std::string>{"6"});

    // The menu's selector: Left from home is "CommonGame".
    platform::SceneObject::Destroy(*root);
    Frame();
    chosen.clear();
    Place(BuildDifficultyDragSelect(app::PortraitLayout()));
    press(platform::Key::Left);
    press(platform::Key::Return);
    rt.Advance(0.5);
    EXPECT_EQ(chosen, std::vector<std::string>{"CommonGame"});
}

TEST(DragSelectValues, OnlyAPositiveDecimalNamesARung) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1}, {"14", 14}, {"0", std::nullopt}, {"-2", std::nullopt}, {"", std::nullopt},
        {"3a", std::nullopt}, {" 3", std::nullopt}, {"RiskyGame", std::nullopt},
    };
    for (const auto& [text, rung] : cases) EXPECT_EQ(FireproofRungOf(text), rung) << text;
}

TEST(DragSelectTemplates, TheFireproofSelectorCarriesRungsOneToFourteenWithTheLevelsSumsAndItsArt) {
    testing_support::TestRuntime rt;
    app::RegisterScreenTables(rt.Runtime());
    for (const auto orientation : {platform::ScreenOrientation::Portrait, platform::ScreenOrientation::LandscapeLeft}) {
        rt.Runtime().GetScreen().SetOrientation(orientation);
        SCOPED_TRACE(orientation == platform::ScreenOrientation::Portrait ? "portrait" : "landscape");
        auto built = rt.Runtime().Templates().Build(std::string(kGameWidgetsFolder) +
                                                    std::string(kFireproofSummDragSelectName));
        ASSERT_NE(built, nullptr);
        const auto* select = built->GetComponent<DragSelect>();
        ASSERT_NE(select, nullptr);
        ASSERT_EQ(select->_options.size(), static_cast<std::size_t>(kFireproofChoiceRungs));
        for (int rung = 1; rung <= kFireproofChoiceRungs; ++rung) {
            const DragSelectOption* option = select->_options[static_cast<std::size_t>(rung - 1)].Get();
            EXPECT_EQ(option->GetReturnValue(), std::to_string(rung));
            const auto* text = built->FindDescendant(DragSelectOptionName(std::to_string(rung)) + "Text");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetComponent<platform::Text>()->text, FormatPrize(kSums[static_cast<std::size_t>(rung - 1)]));
            for (const platform::Sprite* s : {&option->optionCommonSprite, &option->optionSelectedSprite}) {
                EXPECT_TRUE(platform::SpriteFiles::Resolve(rt.Runtime().DataDir(), *s).has_value()) << s->Name();
            }
        }
        const DragSelectElement* token = select->_dragSelectElement.Get();
        ASSERT_NE(token, nullptr);
        EXPECT_EQ(token->Object().Name(), "DragSelectElement");
        EXPECT_EQ(token->animationLayout.Get()->Name(), "AnimationLayout");
        for (const platform::Sprite* s : {&token->elementEnabledSprite, &token->elementDisabledSprite}) {
            EXPECT_TRUE(platform::SpriteFiles::Resolve(rt.Runtime().DataDir(), *s).has_value()) << s->Name();
        }
    }
}

}  // namespace
}  // namespace sv
