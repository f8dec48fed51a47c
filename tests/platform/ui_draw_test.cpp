// What the UI hands the renderer: draw order along the tree and the canvas
// sorting order, opacity multiplied down the groups, masks, the looks of
// controls and aspect-kept pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::CanvasGroup;
using platform::Color;
using platform::Image;
using platform::Placement;
using platform::Rect;
using platform::SceneObject;
using platform::Sprite;
using platform::Vec2;

// Keeps every quad it is asked to draw, with the clip in force.
class RecordingRenderer : public platform::Renderer {
public:
    struct Quad {
        std::string sprite;  // empty: a filled rect
        Color color;
        Placement where;
        std::optional<Rect> clip;
    };
    std::vector<Quad> quads;

    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    Rect Viewport() const override { return {0, 0, 1080, 1920}; }
    void BeginFrame() override { quads.clear(); }
    void FillRect(const Placement& where, Color color) override { quads.push_back({"", color, where, _clip}); }
    void DrawSprite(const Sprite& s, const Placement& where, Vec2, Color tint) override {
        quads.push_back({s.Name(), tint, where, _clip});
    }
    void DrawText(std::uint64_t, std::uint64_t, const platform::TextRaster&, const Placement&, std::uint8_t) override {}
    void DrawPixels(std::uint64_t, std::uint64_t, const platform::PixelImage&, const Placement& where,
                    Color tint) override {
        quads.push_back({"<pixels>", tint, where, _clip});
    }
    void SetClip(const std::optional<Rect>& clip) override { _clip = clip; }
    void EndFrame() override {}
    std::optional<Vec2> SpriteSize(const Sprite& s) override {
        if (s.Name() == "wide") return Vec2{200, 100};
        return std::nullopt;
    }
    std::optional<platform::PixelImage> SpritePixels(const Sprite&, int, int) override { return std::nullopt; }
    bool SavePng(const std::filesystem::path&, std::string& error) override {
        error = "not a real renderer";
        return false;
    }

private:
    std::optional<Rect> _clip;
};

struct DrawFixture : ::testing::Test {
    testing_support::TestRuntime rt;
    RecordingRenderer renderer;
    platform::UiSystem ui{rt.Runtime(), &renderer, platform::UiSystem::Options{.drawEveryFrame = false}};
    SceneObject& canvas = rt.World().CreateObject("Canvas");

    DrawFixture() { canvas.AddComponent<platform::Canvas>(); }

    // A filled box whose red channel names it in the recording.
    static Image& Box(SceneObject& parent, std::uint8_t id, Rect r) {
        SceneObject& o = parent.CreateChild("Box" + std::to_string(id));
        o.Transform().Anchor({0, 0});
        o.Transform().pivot = {0, 0};
        o.Transform().anchoredPosition = {r.x, r.y};
        o.Transform().sizeDelta = {r.width, r.height};
        return o.AddComponent<Image>(Sprite(), Color{id, 255, 255, 255});
    }
    std::vector<int> DrawnIds() {
        ui.Draw();
        std::vector<int> ids;
        for (const auto& q : renderer.quads) ids.push_back(q.color.r);
        return ids;
    }
    const RecordingRenderer::Quad* Drawn(int id) const {
        for (const auto& q : renderer.quads)
            if (q.color.r == id) return &q;
        return nullptr;
    }
};

TEST_F(DrawFixture, ParentsComeBeforeChildrenAndHigherCanvasesLast) {
    SceneObject& popupRoot = rt.World().CreateObject("Popup");  // later in the tree
    popupRoot.AddComponent<platform::Canvas>().sortingOrder = -1;  // but sorted below
    Box(popupRoot, 9, {0, 0, 50, 50});
    Image& a = Box(canvas, 1, {0, 0, 500, 500});
    Box(a.Object(), 2, {0, 0, 100, 100});
    Box(canvas, 3, {0, 0, 100, 100});
    EXPECT_EQ(DrawnIds(), (std::vector<int>{9, 1, 2, 3}));

    a.Object().SetAsLastSibling();
    ui.Refresh();
    EXPECT_EQ(DrawnIds(), (std::vector<int>{9, 3, 1, 2}));
}

TEST_F(DrawFixture, OpacityMultipliesDownTheGroupsAndHiddenLayersDrawNothing) {
    Image& outer = Box(canvas, 1, {0, 0, 500, 500});
    outer.Object().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& inner = Box(outer.Object(), 2, {0, 0, 100, 100});
    inner.Object().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& own = Box(outer.Object(), 3, {0, 0, 100, 100});
    auto& ownGroup = own.Object().AddComponent<CanvasGroup>();
    ownGroup.alpha = 0.8f;
    ownGroup.ignoreParentGroups = true;
    Image& faded = Box(inner.Object(), 4, {0, 0, 10, 10});
    faded.color.a = 128;  // its own colour's alpha counts too

    ui.Refresh();
    DrawnIds();
    ASSERT_TRUE(Drawn(1) && Drawn(2) && Drawn(3) && Drawn(4));
    EXPECT_EQ(Drawn(1)->color.a, 128);
    EXPECT_EQ(Drawn(2)->color.a, 64);
    EXPECT_EQ(Drawn(3)->color.a, 204);
    EXPECT_EQ(Drawn(4)->color.a, 32);

    outer.Object().GetComponent<CanvasGroup>()->alpha = 0;
    ui.Refresh();
    EXPECT_EQ(DrawnIds(), (std::vector<int>{3}));  // only the group that ignores its parents
}

// Opacity written out of range, directly or through SetAlpha (an easing that
// overshoots): each group holds at 0 or 1, so two negative groups do not
// multiply into an opaque one and nothing draws brighter than opaque.
struct GroupOpacityCase {
    const char* name;
    float outer, inner;            // as written
    float outerHeld, innerHeld;    // as read back
    int drawnAlpha;                // of a white box under both; -1: not drawn
};

TEST_F(DrawFixture, GroupOpacityIsHeldBetweenHiddenAndOpaque) {
    const GroupOpacityCase cases[] = {
        {"in range", 0.5f, 0.5f, 0.5f, 0.5f, 64},
        {"above opaque", 1.5f, 0.5f, 1.0f, 0.5f, 128},
        {"both below hidden", -1.0f, -1.0f, 0.0f, 0.0f, -1},
        {"not a number", std::nanf(""), 1.0f, 0.0f, 1.0f, -1},
        {"inner above opaque", 0.25f, 2.0f, 0.25f, 1.0f, 64},
    };
    Image& outerBox = Box(canvas, 1, {0, 0, 500, 500});
    outerBox.color.a = 0;  // only the inner box shows
    auto& outer = outerBox.Object().AddComponent<CanvasGroup>();
    Image& innerBox = Box(outerBox.Object(), 2, {0, 0, 100, 100});
    auto& inner = innerBox.Object().AddComponent<CanvasGroup>();
    for (const auto& c : cases) {
        outer.alpha = c.outer;   // written as a field
        inner.SetAlpha(c.inner);  // and through the setter
        EXPECT_FLOAT_EQ(outer.Alpha(), c.outerHeld) << c.name;
        EXPECT_FLOAT_EQ(inner.alpha, c.innerHeld) << c.name;
        ui.Refresh();
        DrawnIds();
        if (c.drawnAlpha < 0) {
            EXPECT_EQ(Drawn(2), nullptr) << c.name;
        } else {
            ASSERT_NE(Drawn(2), nullptr) << c.name;
            EXPECT_EQ(Drawn(2)->color.a, c.drawnAlpha) << c.name;
        }
    }
}

TEST_F(DrawFixture, MaskClipsItsChildrenAndSkipsWhatLiesWhollyOutside) {
    Image& view = Box(canvas, 1, {100, 100, 400, 300});
    view.Object().AddComponent<platform::RectMask>();
    Box(view.Object(), 2, {-50, 0, 200, 100});  // partly outside
    Box(view.Object(), 3, {0, 400, 100, 100});  // wholly above the view
    Box(canvas, 4, {0, 0, 10, 10});             // not under the mask
    EXPECT_EQ(DrawnIds(), (std::vector<int>{1, 2, 4}));
    EXPECT_FALSE(Drawn(1)->clip.has_value());
    ASSERT_TRUE(Drawn(2)->clip.has_value());
    EXPECT_EQ(*Drawn(2)->clip, (Rect{100, 1520, 400, 300}));  // output pixels, y down
    EXPECT_FALSE(Drawn(4)->clip.has_value());
}

TEST_F(DrawFixture, ControlLooksAndKeptAspectReachTheRenderer) {
    Image& face = Box(canvas, 1, {0, 0, 300, 100});
    auto& button = face.Object().AddComponent<platform::Button>();
    button.disabledColor = {128, 128, 128, 128};
    button.interactable = false;
    Image& picture = Box(canvas, 2, {500, 500, 400, 400});
    picture.sprite = Sprite("wide");
    picture.preserveAspect = true;
    ui.Refresh();
    ui.Draw();
    ASSERT_EQ(renderer.quads.size(), 2u);
    EXPECT_EQ(renderer.quads[0].color, (Color{1, 128, 128, 128}));  // white-ish face greyed and half see-through
    EXPECT_EQ(Drawn(2)->sprite, "wide");
    EXPECT_NEAR(Drawn(2)->where.size.x, 400, 0.01f);
    EXPECT_NEAR(Drawn(2)->where.size.y, 200, 0.01f);
    EXPECT_NEAR(Drawn(2)->where.center.x, 700, 0.01f);
    EXPECT_NEAR(Drawn(2)->where.center.y, 1920 - 700, 0.01f);
}

}  // namespace
