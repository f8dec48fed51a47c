// Box trigger areas: enter and exit on both sides, a fast drag that jumps
// over an area, switching areas off and on, contacts that follow a tween,
// and the main camera's conversion between screen and world.

#include "platform/physics2d/box_collider_2d.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics2d/physics_2d.hpp"
#include "platform/physics2d/trigger_handler.hpp"
#include "platform/physics2d/world_space.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::BoxCollider2D;
using platform::SceneObject;
using platform::Vec2;
using platform::WorldSpace;

// Records what the token's object hears, as the drag token of a selector would.
struct Listener : platform::Component, platform::ITriggerHandler2D {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(BoxCollider2D& other) override { log->push_back("enter " + other.Name()); }
    void OnTriggerExit2D(BoxCollider2D& other) override { log->push_back("exit " + other.Name()); }
};

struct TriggerTest : ::testing::Test {
    // The logs outlive the scene: its teardown still reports exits into them.
    std::vector<std::string> heard;         // by the token
    std::vector<std::string> targetsHeard;  // by the targets' own listeners
    testing_support::TestRuntime rt;  // 1080×1920: the camera shows 5.625 × 10 world units
    SceneObject& canvas = rt.World().CreateObject("Canvas");
    SceneObject* token = nullptr;
    BoxCollider2D* tokenArea = nullptr;

    void SetUp() override {
        canvas.AddComponent<platform::Canvas>();
        canvas.Transform().Stretch();
        token = &canvas.CreateChild("Token");
        token->Transform().sizeDelta = {100.0f, 100.0f};
        token->Transform().anchoredPosition = {0.0f, -600.0f};
        tokenArea = &token->AddComponent<BoxCollider2D>();
        token->AddComponent<Listener>().log = &heard;
        rt.RunFrames(1);
    }
    BoxCollider2D& Target(const std::string& name, Vec2 at, Vec2 size = {200.0f, 200.0f}) {
        SceneObject& o = canvas.CreateChild(name);
        o.Transform().anchoredPosition = at;
        o.Transform().sizeDelta = size;
        auto& area = o.AddComponent<BoxCollider2D>();
        area.onTriggerEnter.AddListener([this, name](BoxCollider2D& other) { targetsHeard.push_back(name + " enter " + other.Name()); });
        area.onTriggerExit.AddListener([this, name](BoxCollider2D& other) { targetsHeard.push_back(name + " exit " + other.Name()); });
        return area;
    }
    // Canvas units from the canvas centre to world units, through the screen.
    static Vec2 World(Vec2 canvasFromCentre) {
        return WorldSpace::ScreenToWorld({540.0f + canvasFromCentre.x, 960.0f - canvasFromCentre.y});
    }
    // What a drag handler does: put the token there (the physics hears of it at once).
    void MoveToken(Vec2 canvasFromCentre) { WorldSpace::SetPosition(*token, World(canvasFromCentre)); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

TEST_F(TriggerTest, TheCameraTurnsScreenPointsIntoWorldUnitsAndBack) {
    struct Case {
        Vec2 screen, world;
    };
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    const Case cases[] = {
        {{540, 960}, {0, 0}},
        {{0, 0}, {-halfWidth, 5}},
        {{1080, 1920}, {halfWidth, -5}},
        {{810, 480}, {halfWidth / 2, 2.5f}},
    };
    for (const Case& c : cases) {
        const Vec2 w = WorldSpace::ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.screen.x << "," << c.screen.y;
        const Vec2 back = WorldSpace::WorldToScreen(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2);
    }
    // A canvas object's world position is where its pivot shows, and moving it there moves it.
    EXPECT_NEAR(WorldSpace::Position(*token).y, -600.0f / 192.0f, 1e-4);
    WorldSpace::SetPosition(*token, {1.0f, 2.0f});
    EXPECT_NEAR(token->Transform().anchoredPosition.x, 192.0f, 1e-2);
    EXPECT_NEAR(token->Transform().anchoredPosition.y, 384.0f, 1e-2);
}

TEST_F(TriggerTest, EnterAndExitReachBothSidesOnceEach) {
    Target("Low", {0, 0});
    Target("High", {0, 250});
    MoveToken({0, -160});  // edges 10 units apart: not yet
    EXPECT_TRUE(Take().empty());
    MoveToken({0, -140});
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter Low"}));
    MoveToken({0, 0});
    MoveToken({0, 60});
    EXPECT_TRUE(Take().empty()) << "moving inside the area is no new enter";
    MoveToken({0, 120});  // overlaps both for a moment
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter High"}));
    MoveToken({0, 250});
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit Low"}));
    EXPECT_EQ(targetsHeard, (std::vector<std::string>{"Low enter Token", "High enter Token", "Low exit Token"}));
    EXPECT_EQ(platform::Physics2D::Current().ContactCount(), 1u);
}

TEST_F(TriggerTest, AFastDragNeverSkipsAnArea) {
    Target("A", {-300, 0});
    Target("B", {300, 0});
    MoveToken({-700, 0});
    // One jump across both areas: each is entered and left, in the order passed.
    MoveToken({700, 0});
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B"}));
    // A jump that ends inside an area it reached on the way: entered, not left.
    MoveToken({-300, -500});
    Take();
    MoveToken({-300, 50});
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A"}));
    // A jump that passes beside an area's corner touches nothing, though the
    // box around the whole way would overlap it.
    MoveToken({-300, 500});
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit A"}));
    MoveToken({-600, 100});
    EXPECT_TRUE(Take().empty());
    MoveToken({-100, 600});
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AMoveByHandIsEvaluatedWhenToldOrAtTheEndOfTheFrame) {
    Target("A", {0, 0});
    token->Transform().anchoredPosition = {0, 0};
    EXPECT_TRUE(Take().empty()) << "not yet: nobody said it moved";
    tokenArea->Moved();
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A"}));
    token->Transform().anchoredPosition = {0, 600};
    rt.RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit A"}));
}

TEST_F(TriggerTest, ContactsFollowATweenWithoutAnyCallToMoved) {
    Target("A", {0, 0});
    platform::Tween::AnchorPosY(*token, 600.0f, 0.2f).SetEase(platform::Ease::Linear);
    rt.Advance(0.1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A"}));
    rt.Advance(0.2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit A"}));
    // Even in a single big frame, the area passed over is entered and left.
    rt.Runtime().SetTargetFrameRate(1);
    platform::Tween::AnchorPosY(*token, -600.0f, 0.2f);
    rt.RunFrames(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A", "exit A"}));
}

TEST_F(TriggerTest, SwitchingAnAreaOffEndsItsContactsAndOnStartsThemAgain) {
    BoxCollider2D& a = Target("A", {0, 0});
    MoveToken({0, 0});
    EXPECT_TRUE(tokenArea->IsTouching(a));
    targetsHeard.clear();
    Take();

    tokenArea->SetEnabled(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit A"}));
    EXPECT_EQ(targetsHeard, (std::vector<std::string>{"A exit Token"}));
    MoveToken({0, 20});
    rt.RunFrames(2);
    EXPECT_TRUE(Take().empty()) << "a switched-off area hears nothing";

    tokenArea->SetEnabled(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A"})) << "switched on inside: entered at once";

    // Switched off elsewhere and on far away: it does not sweep across what lay between.
    tokenArea->SetEnabled(false);
    Take();
    WorldSpace::SetPosition(*token, World({0, 800}));
    tokenArea->SetEnabled(true);
    rt.RunFrames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ADestroyedAreaLeavesTheOtherSideWithAnExit) {
    BoxCollider2D& a = Target("A", {0, 0});
    MoveToken({0, 0});
    Take();
    SceneObject::Destroy(a.Object());
    rt.RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"exit A"}));
    EXPECT_EQ(platform::Physics2D::Current().ContactCount(), 0u);
}

TEST_F(TriggerTest, TheAreaSizeIsAShareOfTheRectWhenSet) {
    BoxCollider2D& a = Target("A", {0, 0});
    a.size = Vec2{100.0f, 100.0f};  // half the target's rect each way
    MoveToken({0, -140});
    EXPECT_TRUE(Take().empty()) << "inside the rect but outside the smaller area";
    MoveToken({0, -90});
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter A"}));
}

}  // namespace
