// The panel carousel: where a drag lets it come to rest, the events it raises
// on the way, swipes, the ends of the row, the transition-effect hook, and a
// drag that comes through the UI system like a real mouse.

#include "platform/ui/scroll_snap.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::PointerEventData;
using platform::ScrollSnap;
using platform::SceneObject;
using platform::Vec2;

constexpr float kStep = 600.0f;  // the carousel's width: one panel per view
// The carousel sits in the middle of a 1080×1920 canvas (window points = canvas units here).
constexpr Vec2 kCentre{540.0f, 960.0f};

struct CarouselTest : ::testing::Test {
    std::vector<int> changed;  // outlive the scene, whose teardown may still report
    std::vector<std::pair<int, int>> centred;
    testing_support::TestRuntime rt;
    SceneObject& canvas = rt.World().CreateObject("Canvas");
    ScrollSnap* snap = nullptr;
    Vec2 pointer = kCentre;

    void SetUp() override {
        canvas.AddComponent<platform::Canvas>();
        canvas.Transform().Stretch();
        SceneObject& carousel = canvas.CreateChild("Carousel");
        carousel.Transform().sizeDelta = {kStep, 400.0f};
        SceneObject& row = carousel.CreateChild("Row");
        snap = &carousel.AddComponent<ScrollSnap>();
        snap->content = &row;
        snap->onPanelChanged.AddListener([this](int i) { changed.push_back(i); });
        snap->onPanelCentered.AddListener([this](int now, int before) { centred.emplace_back(now, before); });
    }
    void AddPanels(int count) {
        for (int i = 0; i < count; ++i) {
            auto panel = std::make_unique<SceneObject>("Panel" + std::to_string(i));
            panel->Transform().sizeDelta = {500.0f, 400.0f};
            snap->AddToBack(std::move(panel));
        }
    }
    void Settle() { rt.Advance(1.0); }

    // A drag of `dx` window points in `frames` frames, as the UI system hands it over.
    void Drag(float dx, int frames) {
        PointerEventData e;
        e.position = e.pressPosition = pointer;
        snap->OnBeginDrag(e);
        for (int i = 0; i < frames; ++i) {
            rt.RunFrames(1);
            e.delta = {dx / static_cast<float>(frames), 0.0f};
            e.position = e.position + e.delta;
            snap->OnDrag(e);
        }
        snap->OnEndDrag(e);
    }
    float PanelX(int i) const { return snap->Panel(i)->Transform().anchoredPosition.x; }
    float RowX() const { return snap->content->Transform().anchoredPosition.x; }
};

TEST_F(CarouselTest, RestsOnTheStartingPanelWithoutAnyEvent) {
    snap->startingPanel = 2;
    AddPanels(4);
    rt.RunFrames(2);
    EXPECT_EQ(snap->CenteredPanel(), 2);
    EXPECT_EQ(snap->NumberOfPanels(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(PanelX(i), kStep * static_cast<float>(i));
    EXPECT_FLOAT_EQ(RowX(), -2.0f * kStep) << "panel 2 is in the middle";
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(centred.empty());
}

TEST_F(CarouselTest, ASlowDragSnapsToTheNearestPanel) {
    struct Case {
        const char* name;
        float dx;  // window points, moved slowly over 60 frames
        int rest;
        std::vector<int> changed;
    };
    const Case cases[] = {
        {"less than half a panel left: back to 1", -0.4f * kStep, 1, {}},
        {"more than half a panel left: on to 2", -0.6f * kStep, 2, {2}},
        {"more than half a panel right: back to 0", 0.6f * kStep, 0, {0}},
        {"two and a half panels left: to the last one", -2.6f * kStep, 3, {2, 3}},
        {"past the first panel: held at 0", 3.0f * kStep, 0, {0}},
    };
    AddPanels(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        snap->GoToPanel(1, false);  // every case starts centred on panel 1 of 4
        changed.clear();
        centred.clear();
        Drag(c.dx, 60);
        EXPECT_TRUE(snap->IsMoving()) << "it snaps in an animation";
        Settle();
        EXPECT_FALSE(snap->IsMoving());
        EXPECT_EQ(snap->CenteredPanel(), c.rest);
        EXPECT_EQ(snap->ScrollPosition(), static_cast<float>(c.rest)) << "it comes to rest exactly on the panel";
        EXPECT_FLOAT_EQ(RowX(), -kStep * static_cast<float>(c.rest));
        EXPECT_EQ(changed, c.changed) << "one transition per panel passed";
        if (c.rest == 1) {
            EXPECT_TRUE(centred.empty()) << "back where it was: no centring event";
        } else {
            EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{c.rest, 1}}));
        }
    }
}

TEST_F(CarouselTest, AQuickSwipeMovesOnePanelEvenWhenShort) {
    AddPanels(3);
    Drag(-0.2f * kStep, 2);  // 120 points in two frames: 3600 points a second
    Settle();
    EXPECT_EQ(snap->CenteredPanel(), 1);
    EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{1, 0}}));

    Drag(0.2f * kStep, 2);  // and back
    Settle();
    EXPECT_EQ(snap->CenteredPanel(), 0);

    // At the first panel a swipe towards nothing stays put and says nothing.
    centred.clear();
    changed.clear();
    Drag(0.2f * kStep, 2);
    Settle();
    EXPECT_EQ(snap->CenteredPanel(), 0);
    EXPECT_TRUE(centred.empty());
    EXPECT_TRUE(changed.empty());
}

TEST_F(CarouselTest, ADragThatStopsBeforeTheReleaseIsNoSwipe) {
    AddPanels(3);
    PointerEventData e;
    e.position = pointer;
    snap->OnBeginDrag(e);
    rt.RunFrames(1);
    e.delta = {-0.2f * kStep, 0};
    snap->OnDrag(e);
    rt.Advance(0.5);  // held still for half a second, then let go
    snap->OnEndDrag(e);
    Settle();
    EXPECT_EQ(snap->CenteredPanel(), 0);
    EXPECT_TRUE(centred.empty());
}

TEST_F(CarouselTest, CentringEventComesWhenTheSnapEndsWithTheIndexAlreadyUpdated) {
    AddPanels(3);
    int seenInside = -1;
    snap->onPanelCentered.AddListener([this, &seenInside](int, int) { seenInside = snap->CenteredPanel(); });
    snap->GoToPanel(2);
    rt.RunFrames(5);
    EXPECT_TRUE(centred.empty()) << "not before the row comes to rest";
    EXPECT_EQ(changed, (std::vector<int>{1})) << "passing panel 1 on the way";
    Settle();
    EXPECT_EQ(changed, (std::vector<int>{1, 2}));
    EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(seenInside, 2);

    // A drag that catches the row mid-snap takes it from where it is.
    snap->GoToPanel(0);
    rt.RunFrames(3);
    const float caught = snap->ScrollPosition();
    EXPECT_GT(caught, 0.5f);
    PointerEventData e;
    e.position = pointer;
    snap->OnBeginDrag(e);
    rt.Advance(0.5);
    EXPECT_FLOAT_EQ(snap->ScrollPosition(), caught);
    snap->OnEndDrag(e);
    Settle();
    EXPECT_EQ(snap->CenteredPanel(), caught > 1.5f ? 2 : 1);
}

TEST_F(CarouselTest, TransitionEffectsSeeEveryPanelsDistanceThroughTheirCurve) {
    struct Sink : platform::ScrollSnapTransitionEffect {
        void OnTransition(SceneObject& panel, float value) override {
            panel.Transform().anchoredPosition.y = value;
        }
    };
    AddPanels(3);
    auto sink = std::make_unique<Sink>();
    sink->curve = [](float distance) { return -100.0f * std::abs(distance); };
    snap->AddTransitionEffect(std::move(sink));
    auto y = [this](int i) { return snap->Panel(i)->Transform().anchoredPosition.y; };
    EXPECT_FLOAT_EQ(y(0), 0.0f);
    EXPECT_FLOAT_EQ(y(1), -100.0f);
    EXPECT_FLOAT_EQ(y(2), -200.0f);

    PointerEventData e;
    e.position = pointer;
    snap->OnBeginDrag(e);
    e.delta = {-0.5f * kStep, 0};
    snap->OnDrag(e);  // half-way between panels 0 and 1
    EXPECT_FLOAT_EQ(y(0), -50.0f);
    EXPECT_FLOAT_EQ(y(1), -50.0f);
    EXPECT_FLOAT_EQ(y(2), -150.0f);
    snap->OnEndDrag(e);
}

TEST_F(CarouselTest, RemovingTheCentredLastPanelCentresTheNewLastOne) {
    AddPanels(3);
    snap->GoToPanel(2, false);
    centred.clear();
    snap->RemoveFromBack();
    EXPECT_EQ(snap->NumberOfPanels(), 2);
    EXPECT_EQ(snap->CenteredPanel(), 1);
    EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{1, 2}}));
    rt.RunFrames(1);
    EXPECT_EQ(snap->content->ChildCount(), 2u);
}

TEST_F(CarouselTest, ARealMouseDragThroughTheUiMovesIt) {
    platform::UiSystem ui(rt.Runtime(), nullptr);
    AddPanels(3);
    for (int i = 0; i < 3; ++i) snap->Panel(i)->AddComponent<platform::Image>();  // catches the pointer
    rt.RunFrames(1);
    // Pressed on panel 0, dragged 400 points left over 40 frames, released.
    ui.Input().Push(platform::InputEvent::PointerDown(kCentre));
    rt.RunFrames(1);
    for (int i = 1; i <= 40; ++i) {
        ui.Input().Push(platform::InputEvent::PointerMove(kCentre - Vec2{10.0f * static_cast<float>(i), 0.0f}));
        rt.RunFrames(1);
    }
    EXPECT_NEAR(snap->ScrollPosition(), 400.0f / kStep, 1e-3);
    ui.Input().Push(platform::InputEvent::PointerUp(kCentre - Vec2{400.0f, 0.0f}));
    Settle();
    EXPECT_EQ(snap->CenteredPanel(), 1);
    EXPECT_EQ(centred, (std::vector<std::pair<int, int>>{{1, 0}}));
}

}  // namespace
