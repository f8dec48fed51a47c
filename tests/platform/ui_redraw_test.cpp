// A window's UI skips the frames that would look exactly like the last one
// drawn: a still screen is drawn once, and every kind of change (a move, a
// colour, a fade, a text, a tween still running, an object shown or hidden)
// draws again, as do a resize or expose and a screenshot.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::Color;
using platform::Placement;
using platform::Rect;
using platform::Sprite;
using platform::Vec2;

// Counts the frames it is asked to draw.
class CountingRenderer : public platform::Renderer {
public:
    int frames = 0;
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    Rect Viewport() const override { return {0, 0, 1080, 1920}; }
    void BeginFrame() override { ++frames; }
    void FillRect(const Placement&, Color) override {}
    void DrawSprite(const Sprite&, const Placement&, Vec2, Color) override {}
    void DrawText(std::uint64_t, std::uint64_t, const platform::TextRaster&, const Placement&, std::uint8_t) override {}
    void DrawPixels(std::uint64_t, std::uint64_t, const platform::PixelImage&, const Placement&, Color) override {}
    void SetClip(const std::optional<Rect>&) override {}
    void EndFrame() override {}
    std::optional<Vec2> SpriteSize(const Sprite&) override { return std::nullopt; }
    std::optional<platform::PixelImage> SpritePixels(const Sprite&, int, int) override { return std::nullopt; }
    bool SavePng(const std::filesystem::path&, std::string&) override { return true; }
};

struct RedrawFixture : ::testing::Test {
    testing_support::TestRuntime rt;
    CountingRenderer renderer;
    platform::UiSystem ui{rt.Runtime(), &renderer,
                          platform::UiSystem::Options{.drawEveryFrame = true, .skipUnchangedFrames = true}};
    platform::SceneObject& canvas = rt.World().CreateObject("Canvas");
    platform::SceneObject& box = canvas.CreateChild("Box");
    platform::Image& image = box.AddComponent<platform::Image>(Sprite(), Color{200, 100, 50, 255});
    platform::CanvasGroup& group = box.AddComponent<platform::CanvasGroup>();
    platform::Text& label = canvas.CreateChild("Label").AddComponent<platform::Text>("Вопрос 1");

    RedrawFixture() {
        canvas.AddComponent<platform::Canvas>();
        box.Transform().sizeDelta = {300, 200};
        label.Object().Transform().sizeDelta = {600, 100};
    }
    // Frames drawn while running these many frames.
    int DrawnOver(int count) {
        const int before = renderer.frames;
        rt.RunFrames(count);
        return renderer.frames - before;
    }
};

TEST_F(RedrawFixture, AStillScreenIsDrawnOnceAndEveryChangeDrawsOneFrame) {
    EXPECT_EQ(DrawnOver(10), 1);
    EXPECT_FALSE(ui.DrewLastFrame());

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"moved", [&] { box.Transform().anchoredPosition = {40, -20}; }},
        {"scaled", [&] { box.Transform().localScale = {0.9f, 0.9f}; }},
        {"recoloured", [&] { image.color = Color{10, 100, 50, 255}; }},
        {"faded", [&] { group.SetAlpha(0.5f); }},
        {"text changed", [&] { label.text = "Вопрос 2"; }},
        {"hidden", [&] { box.SetActive(false); }},
        {"shown again", [&] { box.SetActive(true); }},
        {"resized or exposed", [&] { ui.Invalidate(); }},
        {"screenshot asked for", [&] { ui.RequestScreenshot("shot.png"); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        rt.RunFrames(1);
        EXPECT_TRUE(ui.DrewLastFrame());
        EXPECT_EQ(DrawnOver(5), 0) << "and nothing more while it stays";
    }
}

TEST_F(RedrawFixture, ARunningTweenDrawsEveryFrameUntilItEnds) {
    rt.RunFrames(2);
    platform::Tween::AnchorPos(box, {0, 300}, 0.5f);
    EXPECT_EQ(DrawnOver(20), 20);  // a third of a second at 60 frames a second: still moving
    rt.Advance(1.0);
    EXPECT_EQ(DrawnOver(10), 0);
}

TEST_F(RedrawFixture, WithoutTheOptionEveryFrameIsDrawn) {
    platform::UiSystem plain{rt.Runtime(), &renderer, platform::UiSystem::Options{.drawEveryFrame = true}};
    // Both systems draw the same canvas: the plain one every frame.
    EXPECT_EQ(DrawnOver(10), 11);
}

}  // namespace
