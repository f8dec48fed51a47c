// The canvas fitted to the screen: the reference resolution for each shape
// of screen, letterbox bars, HiDPI points, and presses mapped through it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::Canvas;
using platform::InputEvent;
using platform::Rect;
using platform::RectGeometry;
using platform::SceneObject;
using platform::Vec2;

testing_support::TestRuntimeOptions Screen(int width, int height) {
    testing_support::TestRuntimeOptions o;
    o.width = width;
    o.height = height;
    return o;
}

struct ScreenCase {
    int width, height;
    Vec2 canvasSize;  // canvas units
    float scale;      // output pixels per canvas unit
    Rect viewport;    // output pixels
};

class CanvasScaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaling, ReferenceResolutionFillsTheLetterboxedScreen) {
    const ScreenCase& c = GetParam();
    testing_support::TestRuntime rt(Screen(c.width, c.height));
    platform::UiSystem ui(rt.Runtime(), nullptr);
    SceneObject& root = rt.World().CreateObject("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    // A corner marker at the canvas's top-right, 10 units square.
    SceneObject& corner = root.CreateChild("Corner");
    corner.Transform().Anchor({1, 1});
    corner.Transform().pivot = {1, 1};
    corner.Transform().sizeDelta = {10, 10};
    ui.Refresh();

    EXPECT_NEAR(canvas.Size().x, c.canvasSize.x, 0.5f);
    EXPECT_NEAR(canvas.Size().y, c.canvasSize.y, 0.5f);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    EXPECT_EQ(canvas.PixelRect(), c.viewport);
    // The marker ends at the viewport's top-right pixel, 10 units inside.
    const platform::Affine2D toPixels = RectGeometry::LocalToPixels(corner);
    const Vec2 topRight = toPixels.Apply({0, 0});
    EXPECT_NEAR(topRight.x, c.viewport.xMax(), 0.5f);
    EXPECT_NEAR(topRight.y, c.viewport.y, 0.5f);
    const Vec2 inner = toPixels.Apply({-10, -10});
    EXPECT_NEAR(topRight.x - inner.x, 10 * c.scale, 0.01f);
    EXPECT_NEAR(inner.y - topRight.y, 10 * c.scale, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaling,
    ::testing::Values(
        ScreenCase{1080, 1920, {1080, 1920}, 1.0f, {0, 0, 1080, 1920}},       // the portrait reference itself
        ScreenCase{540, 960, {1080, 1920}, 0.5f, {0, 0, 540, 960}},           // the default window
        ScreenCase{720, 1600, {1080, 1920}, 720.0f / 1080, {0, 160, 720, 1280}},  // a tall phone: bars above and below
        ScreenCase{1200, 1920, {1080, 1920}, 1.0f, {60, 0, 1080, 1920}},      // a wide portrait: bars at the sides
        ScreenCase{1920, 1080, {1920, 1080}, 1.0f, {0, 0, 1920, 1080}},       // the landscape reference
        ScreenCase{960, 540, {1920, 1080}, 0.5f, {0, 0, 960, 540}},
        ScreenCase{2560, 1080, {1920, 1080}, 1.0f, {320, 0, 1920, 1080}}),    // ultra-wide: bars at the sides
    [](const auto& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

TEST(CanvasFit, AChosenReferenceShrinksToFitAndWidensTheOtherSide) {
    testing_support::TestRuntime rt;
    SceneObject& root = rt.World().CreateObject("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = Vec2{1080, 1920};
    canvas.Fit({0, 0, 1000, 1000}, 1.0f);  // a square area: the height decides
    EXPECT_NEAR(canvas.ScaleFactor(), 1000.0f / 1920, 1e-5f);
    EXPECT_NEAR(canvas.Size().y, 1920, 0.01f);
    EXPECT_NEAR(canvas.Size().x, 1920, 0.01f);  // more room across than the reference

    canvas.Fit({0, 0, 0, 0}, 0.0f);  // a minimised window: no division by zero, no NaN
    EXPECT_GT(canvas.ScaleFactor(), 0);
    EXPECT_EQ(canvas.PixelsPerPoint(), 1.0f);
    EXPECT_FALSE(std::isnan(canvas.Size().x));
}

TEST(CanvasFit, HiDpiPointsMapOntoTheSameCanvasUnits) {
    testing_support::TestRuntime rt;
    SceneObject& root = rt.World().CreateObject("Canvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.Fit({0, 0, 1080, 1920}, 2.0f);  // a 540×960-point window at two pixels per point
    SceneObject& box = root.CreateChild("Box");
    box.Transform().sizeDelta = {200, 100};  // centred
    const Vec2 centre = RectGeometry::ScreenToLocal(box, {270, 480});
    EXPECT_NEAR(centre.x, 0, 0.01f);
    EXPECT_NEAR(centre.y, 0, 0.01f);
    const Vec2 canvasPoint = RectGeometry::ScreenToCanvas(box, {0, 0});  // the window's top-left
    EXPECT_NEAR(canvasPoint.x, 0, 0.01f);
    EXPECT_NEAR(canvasPoint.y, 1920, 0.01f);
}

TEST(CanvasFit, PressesInTheBarsMissAndPressesInsideMapThroughTheScale) {
    testing_support::TestRuntime rt(Screen(720, 1600));  // viewport y 160..1440, scale 2/3
    platform::UiSystem ui(rt.Runtime(), nullptr);
    SceneObject& root = rt.World().CreateObject("Canvas");
    root.AddComponent<Canvas>();
    SceneObject& b = root.CreateChild("BottomLeft");
    b.Transform().Anchor({0, 0});
    b.Transform().pivot = {0, 0};
    b.Transform().sizeDelta = {300, 150};  // pixels 0..200 across, 1340..1440 down
    b.AddComponent<platform::Image>();
    int clicks = 0;
    b.AddComponent<platform::Button>().onClick.AddListener([&] { ++clicks; });

    auto tap = [&](Vec2 at) {
        ui.Input().Push(InputEvent::PointerDown(at));
        ui.Input().Push(InputEvent::PointerUp(at));
        rt.RunFrames(1);
    };
    tap({100, 1500});  // in the lower bar, below the button's canvas rect
    EXPECT_EQ(clicks, 0);
    tap({210, 1400});  // just right of it
    EXPECT_EQ(clicks, 0);
    tap({190, 1350});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.LastPressPath(), "Canvas/BottomLeft");
}

}  // namespace
