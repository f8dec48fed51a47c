// A window's UI skips the frames that would look exactly like the last one
// drawn: a still screen is drawn once, and every kind of change (a move, a
// colour, a fade, a text, a tween still running, an object shown or hidden)
// draws again, as do a resize or expose and a screenshot. On a window that
// keeps its picture, a changed frame is drawn again only where its draw
// calls differ.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/frame_signature.hpp"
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
    int drops = 0;                              // DropCachedTextures calls
    void DropCachedTextures() override { ++drops; }
    std::optional<Rect> limit;                  // what LimitDrawingTo set
    std::vector<std::optional<Rect>> limits;    // in effect at each frame drawn
    void LimitDrawingTo(const std::optional<Rect>& area) override { limit = area; }
    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    Rect Viewport() const override { return {0, 0, 1080, 1920}; }
    void BeginFrame() override {
        ++frames;
        limits.push_back(limit);
    }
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

TEST(RedrawAtASceneChange, TheOldScenesTexturesGoBeforeTheNewOnesAreMade) {
    testing_support::TestRuntime rt;
    CountingRenderer renderer;
    platform::UiSystem ui{rt.Runtime(), &renderer,
                          platform::UiSystem::Options{.drawEveryFrame = true, .skipUnchangedFrames = true}};
    rt.Runtime().Scenes().RegisterScene("Menu", [](platform::World& w) { w.CreateObject("menu"); });
    rt.Runtime().Scenes().RegisterScene("Game", [](platform::World& w) { w.CreateObject("game"); });
    ASSERT_TRUE(rt.Runtime().LoadSceneNow("Menu"));
    rt.RunFrames(3);
    EXPECT_EQ(renderer.drops, 0) << "the first scene has nothing to let go";
    rt.Runtime().Scenes().LoadScene("Game");
    rt.RunFrames(3);
    EXPECT_EQ(renderer.drops, 1);
}

// Draw calls by signature and area, for ChangedAreas.
platform::DrawnCall Call(std::uint64_t signature, Rect area) { return {signature, area}; }

TEST(ChangedAreas, HoldWhatEachDifferingCallTouchedBeforeAndAfter) {
    const Rect backdrop{0, 0, 1080, 1920}, cover{200, 300, 600, 800}, coverTurned{190, 290, 620, 820};
    const Rect plate{340, 1150, 400, 60}, curl{500, 1300, 80, 80}, curlTurned{490, 1290, 100, 100};
    const Rect dialog{140, 600, 800, 700};
    const std::vector<platform::DrawnCall> before = {Call(1, backdrop), Call(2, cover), Call(3, plate), Call(4, curl)};
    using Areas = std::vector<Rect>;
    struct Case {
        const char* what;
        std::vector<platform::DrawnCall> after;
        std::optional<Areas> areas;
    };
    const std::vector<Case> cases = {
        {"the same frame", before, std::nullopt},
        {"one call changed", {Call(1, backdrop), Call(2, cover), Call(3, plate), Call(9, curlTurned)},
         Areas{{490, 1290, 100, 100}}},
        {"a call added at the end", {Call(1, backdrop), Call(2, cover), Call(3, plate), Call(4, curl), Call(5, dialog)},
         Areas{dialog}},
        {"a call taken away", {Call(1, backdrop), Call(2, cover), Call(4, curl)}, Areas{plate}},
        {"two changed far apart, a still call between: two rectangles, not the span",
         {Call(1, backdrop), Call(8, coverTurned), Call(3, plate), Call(9, curl)}, Areas{{190, 290, 620, 820}, curl}},
        {"a changed call grown",
         {Call(1, backdrop), Call(2, cover), Call(8, Rect{340, 1150, 400, 120}), Call(4, curl)},
         Areas{{340, 1150, 400, 120}}},
        {"two changed within a little of each other: one rectangle",
         {Call(1, backdrop), Call(2, cover), Call(8, Rect{340, 1150, 400, 120}), Call(9, curl)},
         Areas{{340, 1150, 400, 230}}},
        {"calls added between, so places no longer match: what lies between counts",
         {Call(1, backdrop), Call(8, coverTurned), Call(5, dialog), Call(3, plate), Call(9, curl)},
         Areas{{140, 290, 800, 1090}}},
        {"only a call that touches no pixel changed",
         {Call(1, backdrop), Call(2, cover), Call(3, plate), Call(4, curl), Call(7, Rect{})}, Areas{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::ChangedAreas(before, c.after), c.areas);
    }
}

TEST(FrameSignatureCalls, AClipBelongsToEachCallDrawnUnderIt) {
    CountingRenderer real;
    platform::FrameSignature a(real), b(real);
    const Placement box{{540, 960}, {200, 100}};
    a.BeginFrame();
    a.SetClip(Rect{0, 0, 1080, 1920});
    a.FillRect(box, Color{1, 2, 3, 255});
    b.BeginFrame();
    b.SetClip(Rect{0, 0, 1080, 940});
    b.FillRect(box, Color{1, 2, 3, 255});
    ASSERT_EQ(a.Calls().size(), 1u);
    ASSERT_EQ(b.Calls().size(), 1u);
    EXPECT_NE(a.Calls()[0].signature, b.Calls()[0].signature);
    // The area is what the clip leaves of the box (and its smoothed edge).
    EXPECT_EQ(b.Calls()[0].area, (Rect{439, 909, 202, 31}));
    EXPECT_EQ(a.Calls()[0].area, (Rect{439, 909, 202, 102}));
}

struct PartialRedrawFixture : RedrawFixture {
    platform::UiSystem partial{rt.Runtime(), &renderer,
                               platform::UiSystem::Options{.drawEveryFrame = true,
                                                           .skipUnchangedFrames = true,
                                                           .redrawOnlyChanges = true}};
};

TEST_F(PartialRedrawFixture, TwoChangesFarApartAreDrawnAndShownEachOnItsOwn) {
    platform::SceneObject& far = canvas.CreateChild("Far");
    far.AddComponent<platform::Image>(Sprite(), Color{20, 100, 50, 255});
    far.Transform().sizeDelta = {100, 100};
    far.Transform().anchoredPosition = {0, -700};
    ui.Invalidate();
    rt.RunFrames(3);
    box.Transform().anchoredPosition = {40, 0};
    far.Transform().anchoredPosition = {20, -700};
    renderer.limits.clear();
    rt.RunFrames(1);
    // The plain system draws it whole; the partial one once for each area.
    std::vector<Rect> limited;
    for (const auto& l : renderer.limits) {
        if (l) limited.push_back(*l);
    }
    EXPECT_EQ(limited, (std::vector<Rect>{{389, 859, 342, 202}, {489, 1609, 122, 102}}));
    EXPECT_EQ(partial.LastDrawnAreas(), limited);
    EXPECT_EQ(partial.LastDrawnArea(), (Rect{389, 859, 342, 852})) << "the rectangle holding both";
}

// A picture turning on the spot changes the pixels of its turned box; one
// whose drawing lies within its circle (orbits, a wheel) changes only that
// circle's square.
TEST_F(PartialRedrawFixture, ATurnedPictureIsRedrawnOverItsTurnedBoxOrOnlyItsCircle) {
    struct Case {
        bool roundContent;
        Rect area;
    };
    for (const Case& c : {Case{false, {402, 822, 276, 276}}, Case{true, {439, 859, 202, 202}}}) {
        SCOPED_TRACE(c.roundContent ? "round" : "square");
        platform::SceneObject& wheel = canvas.CreateChild("Wheel");
        platform::Image& picture = wheel.AddComponent<platform::Image>(Sprite("menu/wheel"));
        picture.roundContent = c.roundContent;
        wheel.Transform().sizeDelta = {200, 200};
        image.SetEnabled(false);
        label.SetEnabled(false);
        ui.Invalidate();
        partial.Invalidate();
        rt.RunFrames(3);
        wheel.Transform().localRotation = 30.0f;
        rt.RunFrames(1);
        EXPECT_EQ(partial.LastDrawnAreas(), std::vector<Rect>{c.area});
        platform::SceneObject::Destroy(wheel);
        rt.RunFrames(1);
    }
}

TEST_F(PartialRedrawFixture, AChangedFrameIsDrawnOnlyWhereItChanged) {
    // Two systems draw into the renderer: the plain one stays still, so only
    // the partial one's frames are counted after the first.
    ui.Invalidate();
    rt.RunFrames(3);
    renderer.limits.clear();
    box.Transform().anchoredPosition = {40, 0};
    rt.RunFrames(1);
    renderer.limits.clear();  // the plain system drew it whole, the partial one not
    box.Transform().anchoredPosition = {80, 0};
    rt.RunFrames(1);
    ASSERT_EQ(renderer.limits.size(), 2u);
    // One frame limited to the box before and after its move (300 × 200 in
    // the middle of the screen, moved by 40 pixels, with its smoothed edge).
    const auto& limited = renderer.limits[0] ? renderer.limits[0] : renderer.limits[1];
    ASSERT_TRUE(limited.has_value());
    EXPECT_EQ(*limited, (Rect{429, 859, 342, 202}));
    EXPECT_EQ(partial.LastDrawnArea(), limited) << "what the window is told to show";
    EXPECT_EQ(partial.LastDrawnAreas(), std::vector<Rect>{*limited});
    EXPECT_FALSE(renderer.limit.has_value()) << "the limit is lifted after the frame";

    // A resize or expose, and a screenshot, draw the whole picture again.
    renderer.limits.clear();
    partial.Invalidate();
    box.Transform().anchoredPosition = {120, 0};
    rt.RunFrames(1);
    for (const auto& l : renderer.limits) EXPECT_FALSE(l.has_value());
    EXPECT_FALSE(partial.LastDrawnArea().has_value());
    EXPECT_TRUE(partial.LastDrawnAreas().empty());
}

}  // namespace
