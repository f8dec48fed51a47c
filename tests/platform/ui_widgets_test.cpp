// The controls themselves: button looks and listeners, the toggle, the
// slider, and the scroll view's ends, wheel and glide.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/ui_fixture.hpp"

namespace {

using platform::Button;
using platform::Color;
using platform::InputEvent;
using platform::Rect;
using platform::RectGeometry;
using platform::SceneObject;
using platform::Selectable;
using platform::Sprite;
using platform::Vec2;

using WidgetFixture = testing_support::UiCanvasFixture;

// ---------------------------------------------------------------- button

TEST_F(WidgetFixture, ButtonShowsNormalPressedAndDisabledTints) {
    SceneObject& o = Box(canvas, "Ok", {100, 100, 300, 100});
    auto& image = o.AddComponent<platform::Image>();
    auto& b = o.AddComponent<Button>();
    b.normalColor = {255, 255, 255, 255};
    b.pressedColor = {10, 20, 30, 255};
    b.disabledColor = {90, 90, 90, 128};
    Frame();
    EXPECT_EQ(image.transitionTint, b.normalColor);

    Down({200, 150});
    Frame();
    EXPECT_EQ(b.CurrentLook(), Selectable::Look::Pressed);
    EXPECT_EQ(image.transitionTint, b.pressedColor);
    Up({200, 150});
    Frame();
    EXPECT_EQ(image.transitionTint, b.normalColor);

    // A group above turned non-interactable greys the button at the next frame.
    auto& group = canvas.AddComponent<platform::CanvasGroup>();
    group.interactable = false;
    Frame();
    ui.Refresh();
    EXPECT_EQ(b.CurrentLook(), Selectable::Look::Disabled);
    EXPECT_EQ(image.transitionTint, b.disabledColor);
    EXPECT_EQ(image.FinalColor(1.0f).a, 128);
}

TEST_F(WidgetFixture, FingerSlidingOffTheButtonLetsItGoWithoutAClick) {
    SceneObject& o = Box(canvas, "Logo", {100, 100, 300, 100});
    auto& image = o.AddComponent<platform::Image>();
    auto& b = o.AddComponent<Button>();
    std::vector<std::string> events;
    b.onPointerDown.AddListener([&] { events.push_back("down"); });
    b.onPointerUp.AddListener([&] { events.push_back("up"); });
    b.onClick.AddListener([&] { events.push_back("click"); });
    Down({200, 150});
    Frame();
    Move({600, 150});  // off the button
    Frame();
    EXPECT_EQ(b.CurrentLook(), Selectable::Look::Normal);
    EXPECT_EQ(image.transitionTint, b.normalColor);
    EXPECT_TRUE(b.IsPressed());
    Move({250, 150});  // back on it
    Frame();
    EXPECT_EQ(image.transitionTint, b.pressedColor);
    Move({600, 150});
    Up({600, 150});
    Frame();
    // The up still comes (a pressed-in logo springs back), the click does not.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(image.transitionTint, b.normalColor);
}

TEST_F(WidgetFixture, ButtonSwapsSpritesForItsLooks) {
    SceneObject& o = Box(canvas, "Buy", {100, 100, 300, 100});
    auto& image = o.AddComponent<platform::Image>(Sprite("ui/button"));
    auto& b = o.AddComponent<Button>();
    b.transition = Selectable::Transition::SpriteSwap;
    b.pressedSprite = Sprite("ui/button_pressed");
    b.disabledSprite = Sprite("ui/button_disabled");
    ui.Refresh();
    EXPECT_EQ(image.ActiveSprite(), Sprite("ui/button"));
    Down({200, 150});
    Frame();
    EXPECT_EQ(image.ActiveSprite(), Sprite("ui/button_pressed"));
    Up({200, 150});
    Frame();
    EXPECT_EQ(image.ActiveSprite(), Sprite("ui/button"));
    b.interactable = false;
    ui.Refresh();
    EXPECT_EQ(image.ActiveSprite(), Sprite("ui/button_disabled"));
    EXPECT_EQ(image.sprite, Sprite("ui/button"));  // the own sprite is kept
}

TEST_F(WidgetFixture, ClickListenersAreRemovedByTokenOrAllAtOnce) {
    SceneObject& o = Box(canvas, "Ok", {100, 100, 300, 100});
    o.AddComponent<platform::Image>();
    auto& b = o.AddComponent<Button>();
    std::vector<std::string> calls;
    int owner = 0;
    b.onClick.AddListener([&] { calls.push_back("first"); }, platform::Token(&owner));
    b.onClick.AddListener([&] { calls.push_back("second"); });
    Tap({200, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    b.onClick.RemoveListener(platform::Token(&owner));
    Tap({200, 150});
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

    calls.clear();
    b.onClick.RemoveAllListeners();
    Tap({200, 150});
    b.Press();
    EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetFixture, ListenerThatDestroysItsButtonEndsTheClickCleanly) {
    SceneObject& o = Box(canvas, "Close", {100, 100, 300, 100});
    o.AddComponent<platform::Image>();
    auto& b = o.AddComponent<Button>();
    int clicks = 0;
    b.onClick.AddListener([&] {
        ++clicks;
        SceneObject::Destroy(o);
    });
    b.onPointerUp.AddListener([&] { ++clicks; });
    Tap({200, 150});
    Frame();
    EXPECT_EQ(clicks, 2);
    Tap({200, 150});  // gone: nothing left to press
    EXPECT_EQ(clicks, 2);
}

// ---------------------------------------------------------------- toggle

TEST_F(WidgetFixture, ToggleShowsItsCheckmarkOnceWiredAndFlipsOnClick) {
    SceneObject& o = Box(canvas, "Music", {100, 100, 300, 100});
    o.AddComponent<platform::Image>();
    auto& toggle = o.AddComponent<platform::Toggle>();
    SceneObject& mark = o.CreateChild("Checkmark");  // wired after the toggle was added
    toggle.graphic = mark;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Frame();
    EXPECT_FALSE(mark.ActiveSelf()) << "off: the checkmark must be hidden from the first frame";

    Tap({200, 150});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.ActiveSelf());
    Tap({200, 150});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(mark.ActiveSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    toggle.SetIsOn(true, false);  // from the stored setting: no listener runs
    toggle.SetIsOn(true);         // no change: nobody is told
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_EQ(changes.size(), 2u);

    toggle.interactable = false;
    Tap({200, 150});
    EXPECT_TRUE(toggle.IsOn());
}

// ---------------------------------------------------------------- slider

TEST_F(WidgetFixture, SliderFollowsThePressAndTheDragWithinItsRange) {
    SceneObject& o = Box(canvas, "Volume", {100, 100, 1000, 50});
    o.AddComponent<platform::Image>();
    auto& slider = o.AddComponent<platform::Slider>();
    SceneObject& fill = o.CreateChild("Fill");
    SceneObject& handle = o.CreateChild("Handle");
    slider.fillRect = fill;
    slider.handleRect = handle;
    slider.minValue = 2;  // set after adding: the value must come into range
    slider.maxValue = 12;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Frame();
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_TRUE(values.empty());

    Down({430, 125});  // 33% along: 2 + 3.3, rounded
    Frame();
    EXPECT_EQ(slider.Value(), 5);
    EXPECT_FLOAT_EQ(fill.Transform().anchorMax.x, 0.3f);
    EXPECT_FLOAT_EQ(handle.Transform().anchorMin.x, 0.3f);
    Move({900, 130});
    Frame();
    EXPECT_EQ(slider.Value(), 10);
    Move({1500, 130});  // far past the end
    Up({1500, 130});
    Frame();
    EXPECT_EQ(slider.Value(), 12);
    EXPECT_FLOAT_EQ(handle.Transform().anchorMax.x, 1.0f);
    EXPECT_EQ(values, (std::vector<float>{5, 10, 12}));

    slider.SetNormalizedValue(-3);
    EXPECT_EQ(slider.Value(), 2);
}

// ---------------------------------------------------------------- scroll view

// A 600×400 view at canvas (100, 100) showing a 1000-unit-tall column
// anchored at its top.
struct ScrollFixture : WidgetFixture {
    SceneObject& view = Box(canvas, "View", {100, 100, 600, 400});
    SceneObject& content = view.CreateChild("Content");
    platform::ScrollRect& scroll = view.AddComponent<platform::ScrollRect>();

    ScrollFixture() {
        view.AddComponent<platform::Image>();
        view.AddComponent<platform::RectMask>();
        content.Transform().anchorMin = {0, 1};
        content.Transform().anchorMax = {1, 1};
        content.Transform().pivot = {0.5f, 1};
        content.Transform().sizeDelta = {0, 1000};
        scroll.content = content;
    }
    float ContentTop() const { return RectGeometry::CanvasRect(content).yMax(); }
    // A steady upward drag of `step` units per frame, then a release.
    void Flick(float step, int frames, bool holdBeforeRelease = false) {
        Vec2 at{400, 200};
        Down(at);
        Frame();
        for (int i = 0; i < frames; ++i) {
            at.y += step;
            Move(at);
            Frame();
        }
        if (holdBeforeRelease) rt.RunFrames(30);
        Up(at);
        Frame();
    }
};

TEST_F(ScrollFixture, DragMovesTheContentAndTheEndsHold) {
    EXPECT_FLOAT_EQ(ContentTop(), 500);
    scroll.inertia = false;
    Flick(25, 4);  // 100 up
    EXPECT_NEAR(ContentTop(), 600, 0.01f);
    EXPECT_NEAR(scroll.NormalizedPosition(), 100.0f / 600, 1e-4f);

    Flick(-50, 6);  // 300 down: only 100 to go before the top
    EXPECT_NEAR(ContentTop(), 500, 0.01f);
    EXPECT_EQ(scroll.NormalizedPosition(), 0);

    Flick(100, 10);  // 1000 up: stops with the bottom on the view's bottom
    EXPECT_NEAR(RectGeometry::CanvasRect(content).y, 100, 0.01f);
    EXPECT_EQ(scroll.NormalizedPosition(), 1);
}

TEST_F(ScrollFixture, WheelStepsAndSetPositionMoveWithinTheEnds) {
    std::vector<float> seen;
    scroll.onValueChanged.AddListener([&](Vec2 v) { seen.push_back(v.y); });
    Frame();
    ui.Input().Push(InputEvent::Scroll(Pixel({400, 300}), {0, -2}));  // two steps towards the player
    Frame();
    EXPECT_NEAR(ContentTop(), 660, 0.01f);
    ui.Input().Push(InputEvent::Scroll(Pixel({400, 300}), {0, 5}));
    Frame();
    EXPECT_NEAR(ContentTop(), 500, 0.01f);
    ui.Input().Push(InputEvent::Scroll(Pixel({900, 300}), {0, -5}));  // outside the view: nothing
    Frame();
    EXPECT_NEAR(ContentTop(), 500, 0.01f);

    scroll.SetNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentTop(), 800, 0.01f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 160.0f / 600, 1e-4f);
    EXPECT_EQ(seen[1], 0);
    EXPECT_NEAR(seen[2], 0.5f, 1e-4f);
}

TEST_F(ScrollFixture, FlickGlidesOnSlowsDownAndStops) {
    Flick(10, 8);  // 10 units a frame: 600 a second
    const float released = ContentTop();
    EXPECT_GT(scroll.Velocity().y, 100);
    rt.RunFrames(1);
    const float afterOne = ContentTop() - released;
    rt.RunFrames(5);
    EXPECT_GT(ContentTop(), released + afterOne);
    rt.RunFrames(300);
    EXPECT_EQ(scroll.Velocity().y, 0);
    const float rest = ContentTop();
    EXPECT_LT(rest, 1100);  // stayed within the end
    rt.RunFrames(10);
    EXPECT_EQ(ContentTop(), rest);  // and stays
}

TEST_F(ScrollFixture, GlideStopsAtTheEndAndAHeldReleaseDoesNotGlide) {
    Flick(40, 12);  // fast enough to run into the bottom
    rt.RunFrames(120);
    EXPECT_NEAR(RectGeometry::CanvasRect(content).y, 100, 0.01f);
    EXPECT_EQ(scroll.Velocity().y, 0);

    scroll.SetNormalizedPosition(0);
    Flick(10, 5, true);  // the finger rests half a second before letting go
    const float released = ContentTop();
    rt.RunFrames(30);
    EXPECT_NEAR(ContentTop(), released, 1.0f);
}

TEST_F(ScrollFixture, ContentShorterThanTheViewSitsAtTheTopWhateverItsAnchors) {
    content.Transform().Anchor({0.5f, 0.5f});  // centred instead of top-anchored
    content.Transform().pivot = {0.5f, 0.5f};
    content.Transform().sizeDelta = {600, 150};
    Frame();
    EXPECT_NEAR(ContentTop(), 500, 0.01f);
    EXPECT_EQ(scroll.NormalizedPosition(), 0);
    Flick(30, 5);
    rt.RunFrames(60);
    EXPECT_NEAR(ContentTop(), 500, 0.01f);

    content.Transform().sizeDelta = {600, 700};  // grows about its centre: now it scrolls
    Frame();
    EXPECT_GE(ContentTop(), 500);
    EXPECT_LE(RectGeometry::CanvasRect(content).y, 100);
    scroll.SetNormalizedPosition(0);
    Flick(-20, 3);  // pulling down at the top stays put
    EXPECT_NEAR(ContentTop(), 500, 0.01f);
}

TEST_F(ScrollFixture, AViewportInsideTheScrollerSetsTheEnds) {
    // The scroller keeps a 100-unit header; the list shows in the viewport below it.
    SceneObject& port = Box(view, "Viewport", {0, 0, 600, 300});  // canvas y 100..400
    port.AddComponent<platform::RectMask>();
    content.SetParent(port);
    scroll.viewport = port;
    scroll.inertia = false;
    Frame();
    EXPECT_NEAR(ContentTop(), 400, 0.01f);
    Flick(100, 10);  // far: stops with the bottom on the viewport's bottom
    EXPECT_NEAR(RectGeometry::CanvasRect(content).y, 100, 0.01f);
    EXPECT_NEAR(ContentTop(), 1100, 0.01f);
    EXPECT_EQ(scroll.NormalizedPosition(), 1);
}

TEST_F(ScrollFixture, HorizontalViewScrollsLeftAndRight) {
    scroll.vertical = false;
    scroll.horizontal = true;
    scroll.inertia = false;
    content.Transform().anchorMin = {0, 0};
    content.Transform().anchorMax = {0, 1};
    content.Transform().pivot = {0, 0.5f};
    content.Transform().sizeDelta = {1500, 0};
    Frame();
    Down({600, 300});
    Move({500, 300});
    Move({400, 320});  // a little vertical wobble does nothing
    Up({400, 320});
    Frame();
    EXPECT_NEAR(RectGeometry::CanvasRect(content).x, -100, 0.01f);
    EXPECT_NEAR(RectGeometry::CanvasRect(content).y, 100, 0.01f);
    EXPECT_NEAR(scroll.NormalizedPosition(0), 200.0f / 900, 1e-4f);
}

TEST_F(ScrollFixture, OneWayRowInsideTheColumnLeavesVerticalSwipesToTheColumn) {
    scroll.inertia = false;
    // A horizontal strip at the top of the content, as wide as two views.
    SceneObject& stripView = content.CreateChild("Strip");
    stripView.Transform().anchorMin = {0, 1};
    stripView.Transform().anchorMax = {1, 1};
    stripView.Transform().pivot = {0.5f, 1};
    stripView.Transform().sizeDelta = {0, 200};  // canvas y 300..500 at rest
    stripView.AddComponent<platform::Image>();
    SceneObject& row = stripView.CreateChild("Row");
    row.Transform().anchorMin = {0, 0};
    row.Transform().anchorMax = {0, 1};
    row.Transform().pivot = {0, 0.5f};
    row.Transform().sizeDelta = {1200, 0};
    auto& strip = stripView.AddComponent<platform::ScrollRect>();
    strip.content = row;
    strip.vertical = false;
    strip.horizontal = true;
    strip.inertia = false;
    Frame();

    Down({400, 400});  // on the strip: up by 60
    Move({405, 430});
    Move({405, 460});
    Up({405, 460});
    Frame();
    EXPECT_NEAR(ContentTop(), 560, 0.01f);                       // the column scrolled
    EXPECT_NEAR(RectGeometry::CanvasRect(row).x, 100, 0.01f);    // the strip did not

    Down({400, 450});  // on the strip: left by 100, slightly up
    Move({350, 455});
    Move({300, 460});
    Up({300, 460});
    Frame();
    EXPECT_NEAR(RectGeometry::CanvasRect(row).x, 0, 0.01f);
    EXPECT_NEAR(ContentTop(), 560, 0.01f);
}

TEST_F(ScrollFixture, SliderOnThePageKeepsSidewaysDragsAndLeavesVerticalOnesToThePage) {
    scroll.inertia = false;
    SceneObject& o = Box(content, "Volume", {0, 0, 600, 60});
    o.Transform().Anchor({0, 1});
    o.Transform().pivot = {0, 1};
    o.Transform().anchoredPosition = {0, 0};  // canvas x 100..700, y 440..500
    o.AddComponent<platform::Image>();
    auto& slider = o.AddComponent<platform::Slider>();
    Frame();
    Down({400, 470});  // the press sets half way
    Move({400, 485});
    Move({400, 500});
    Up({400, 500});
    Frame();
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(ContentTop(), 530, 0.01f);  // the page scrolled by the 30 up

    Down({400, 485});  // the slider now shows at y 470..500
    Move({460, 487});
    Move({520, 487});
    Up({520, 487});
    Frame();
    EXPECT_NEAR(slider.Value(), 0.7f, 1e-4f);
    EXPECT_NEAR(ContentTop(), 530, 0.01f);
}

TEST_F(ScrollFixture, ButtonInsideTheListStillClicksOnATap) {
    SceneObject& item = Box(content, "Item", {0, 0, 300, 100});
    item.Transform().Anchor({0, 1});
    item.Transform().pivot = {0, 1};
    item.Transform().anchoredPosition = {0, 0};  // the top-left of the content
    item.AddComponent<platform::Image>();
    int clicks = 0;
    item.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Tap({150, 450});
    EXPECT_EQ(clicks, 1);
    Flick(30, 4);  // a drag that starts on it scrolls instead
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(ContentTop(), 500);
}

}  // namespace
