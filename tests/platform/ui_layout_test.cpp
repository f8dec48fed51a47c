// Where rects land: anchors, pivots, scale and turn; the row and column
// layout groups; content-size fitting; the immediate rebuild; pictures sized
// by their sprites.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "support/test_runtime.hpp"
#include "support/ui_fixture.hpp"

namespace {

using platform::ContentSizeFitter;
using platform::HorizontalLayoutGroup;
using platform::LayoutElement;
using platform::LayoutGroup;
using platform::LayoutRebuilder;
using platform::Rect;
using platform::RectGeometry;
using platform::SceneObject;
using platform::TextAnchor;
using platform::Vec2;
using platform::VerticalLayoutGroup;

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    constexpr float kTol = 0.01f;
    EXPECT_NEAR(got.x, want.x, kTol) << what;
    EXPECT_NEAR(got.y, want.y, kTol) << what;
    EXPECT_NEAR(got.width, want.width, kTol) << what;
    EXPECT_NEAR(got.height, want.height, kTol) << what;
}

// A 1080×1920 canvas with a panel at canvas (x, y, w, h), anchored and
// pivoted at its bottom-left so its numbers read directly.
struct LayoutFixture : ::testing::Test {
    testing_support::TestRuntime rt;
    SceneObject& canvasObject = rt.World().CreateObject("Canvas");
    SceneObject* panel = nullptr;

    LayoutFixture() { canvasObject.AddComponent<platform::Canvas>(); }

    SceneObject& Panel(Rect at) {
        panel = &testing_support::ChildAt(canvasObject, "Panel", at);
        return *panel;
    }
};

// ---------------------------------------------------------------- anchors

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size, scale;
    float rotation;
    Rect want;  // canvas rect (bounds, when turned)
};

class AnchorTest : public LayoutFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, RectLandsWhereTheAnchorsPivotAndPositionSay) {
    const AnchorCase& c = GetParam();
    SceneObject& parent = Panel({100, 50, 400, 200});
    SceneObject& child = parent.CreateChild("Child");
    auto& t = child.Transform();
    t.anchorMin = c.anchorMin;
    t.anchorMax = c.anchorMax;
    t.pivot = c.pivot;
    t.anchoredPosition = c.position;
    t.sizeDelta = c.size;
    t.localScale = c.scale;
    t.localRotation = c.rotation;
    ExpectRect(RectGeometry::CanvasRect(child), c.want, c.name);
}

// The parent panel covers canvas x 100..500, y 50..250 (centre 300, 150).
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTest,
    ::testing::Values(
        AnchorCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}, 0, {250, 125, 100, 50}},
        AnchorCase{"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1}, 0, {110, 70, 100, 50}},
        AnchorCase{"top-right corner, inset", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1, 1}, 0, {390, 180, 100, 50}},
        AnchorCase{"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {1, 1}, 0, {110, 70, 380, 160}},
        AnchorCase{"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {1, 1}, 0, {100, 220, 400, 30}},
        AnchorCase{"stretched, moved", {0, 0}, {1, 1}, {0, 0}, {15, -5}, {0, 0}, {1, 1}, 0, {115, 45, 400, 200}},
        AnchorCase{"pivot at top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, {1, 1}, 0, {300, 100, 100, 50}},
        AnchorCase{"scaled about the pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {2, 2}, 0, {200, 100, 200, 100}},
        AnchorCase{"scaled about a corner pivot", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}, {0.5f, 2}, 0, {100, 50, 50, 100}},
        AnchorCase{"turned about the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}, 90, {275, 100, 50, 100}},
        AnchorCase{"turned about a corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {1, 1}, 90, {250, 150, 50, 100}},
        AnchorCase{"turned past a full turn", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50}, {1, 1}, 450, {250, 150, 50, 100}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(LayoutFixture, ParentScaleAndTurnCarryToTheChildren) {
    SceneObject& parent = Panel({100, 50, 400, 200});
    parent.Transform().localScale = {2, 2};  // about its bottom-left pivot: canvas 100..900, 50..450
    SceneObject& child = parent.CreateChild("Child");
    child.Transform().Anchor({1, 1});
    child.Transform().pivot = {1, 1};
    child.Transform().sizeDelta = {10, 10};
    ExpectRect(RectGeometry::CanvasRect(child), {880, 430, 20, 20}, "scaled parent");

    parent.Transform().localScale = {1, 1};
    parent.Transform().localRotation = 180;  // the panel now hangs down-left of its pivot at (100, 50)
    ExpectRect(RectGeometry::CanvasRect(child), {-300, -150, 10, 10}, "turned parent");
}

TEST_F(LayoutFixture, SetSizeWithCurrentAnchorsKeepsStretchedAnchors) {
    SceneObject& parent = Panel({0, 0, 400, 200});
    SceneObject& child = parent.CreateChild("Child");
    child.Transform().anchorMin = {0.25f, 0};
    child.Transform().anchorMax = {0.75f, 1};
    RectGeometry::SetSizeWithCurrentAnchors(child, 0, 300);
    EXPECT_FLOAT_EQ(RectGeometry::Size(child).x, 300);
    EXPECT_FLOAT_EQ(child.Transform().sizeDelta.x, 100);  // 300 - 400 × 0.5
    EXPECT_EQ(child.Transform().anchorMin, (Vec2{0.25f, 0}));
}

TEST_F(LayoutFixture, CanvasPositionSurvivesAMoveToAnotherParent) {
    SceneObject& a = Panel({100, 50, 400, 200});
    SceneObject& token = a.CreateChild("Token");
    token.Transform().anchoredPosition = {30, -20};  // pivot at canvas (330, 130)
    SceneObject& overlay = canvasObject.CreateChild("Overlay");
    overlay.Transform().Stretch();
    overlay.Transform().localScale = {0.5f, 0.5f};  // about the canvas centre

    const Vec2 before = RectGeometry::CanvasPosition(token);
    EXPECT_NEAR(before.x, 330, 0.01f);
    EXPECT_NEAR(before.y, 130, 0.01f);
    RectGeometry::SetParentKeepingPosition(token, overlay);
    EXPECT_EQ(token.Parent(), &overlay);
    const Vec2 after = RectGeometry::CanvasPosition(token);
    EXPECT_NEAR(after.x, 330, 0.01f);
    EXPECT_NEAR(after.y, 130, 0.01f);

    RectGeometry::SetCanvasPosition(token, {540, 960});
    EXPECT_NEAR(RectGeometry::CanvasPosition(token).x, 540, 0.01f);
    EXPECT_NEAR(RectGeometry::CanvasPosition(token).y, 960, 0.01f);
}

// ---------------------------------------------------------------- groups

struct ChildSpec {
    float minMain = -1, preferredMain = -1, flexibleMain = -1;  // along the group
    float preferredCross = -1;                                  // across it
    Vec2 ownSize{100, 100};  // used when the group does not size its children
};

struct GroupCase {
    const char* name;
    bool vertical;
    Vec2 groupSize;
    platform::Padding padding;
    float spacing;
    TextAnchor alignment;
    bool controlWidth, controlHeight, expandWidth, expandHeight;
    std::vector<ChildSpec> children;
    std::vector<Rect> want;  // canvas rects; the group's panel sits at (0, 0)
};

class GroupTest : public LayoutFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupTest, ChildrenAreSizedAndPlaced) {
    const GroupCase& c = GetParam();
    SceneObject& group = Panel({0, 0, c.groupSize.x, c.groupSize.y});
    LayoutGroup* g = c.vertical ? static_cast<LayoutGroup*>(&group.AddComponent<VerticalLayoutGroup>())
                                : static_cast<LayoutGroup*>(&group.AddComponent<HorizontalLayoutGroup>());
    g->padding = c.padding;
    g->spacing = c.spacing;
    g->childAlignment = c.alignment;
    g->childControlWidth = c.controlWidth;
    g->childControlHeight = c.controlHeight;
    g->childForceExpandWidth = c.expandWidth;
    g->childForceExpandHeight = c.expandHeight;
    std::vector<SceneObject*> kids;
    for (std::size_t i = 0; i < c.children.size(); ++i) {
        const ChildSpec& s = c.children[i];
        SceneObject& kid = group.CreateChild("Child" + std::to_string(i));
        kid.Transform().sizeDelta = s.ownSize;
        auto& e = kid.AddComponent<LayoutElement>();
        float& minMain = c.vertical ? e.minHeight : e.minWidth;
        float& prefMain = c.vertical ? e.preferredHeight : e.preferredWidth;
        float& flexMain = c.vertical ? e.flexibleHeight : e.flexibleWidth;
        float& prefCross = c.vertical ? e.preferredWidth : e.preferredHeight;
        minMain = s.minMain;
        prefMain = s.preferredMain;
        flexMain = s.flexibleMain;
        prefCross = s.preferredCross;
        kids.push_back(&kid);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    for (std::size_t i = 0; i < kids.size(); ++i)
        ExpectRect(RectGeometry::CanvasRect(*kids[i]), c.want[i], std::string(c.name) + " child " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroupTest,
    ::testing::Values(
        // A column of fixed heights, full width inside the padding, from the top.
        GroupCase{"column_padding_spacing", true, {400, 600}, {10, 20, 30, 40}, 5, TextAnchor::UpperLeft,
                  true, true, true, false,
                  {{-1, 100, -1, -1}, {-1, 50, -1, -1}},
                  {{10, 470, 370, 100}, {10, 415, 370, 50}}},
        // Force-expanded heights share the spare 375 units equally.
        GroupCase{"column_expanded", true, {400, 600}, {10, 20, 30, 40}, 5, TextAnchor::UpperLeft,
                  true, true, true, true,
                  {{-1, 100, -1, -1}, {-1, 50, -1, -1}},
                  {{10, 282.5f, 370, 287.5f}, {10, 40, 370, 237.5f}}},
        // Not enough room for the preferred heights: halfway from min to preferred.
        GroupCase{"column_squeezed", true, {400, 150}, {}, 0, TextAnchor::UpperLeft,
                  true, true, true, false,
                  {{50, 100, -1, -1}, {50, 100, -1, -1}},
                  {{0, 75, 400, 75}, {0, 0, 400, 75}}},
        // Even less room than the minimum: the minimum holds and overflows.
        GroupCase{"column_below_minimum", true, {400, 60}, {}, 0, TextAnchor::UpperLeft,
                  true, true, true, false,
                  {{50, 100, -1, -1}, {50, 100, -1, -1}},
                  {{0, 10, 400, 50}, {0, -40, 400, 50}}},
        // A centred row of fixed sizes: the spare width splits both sides.
        GroupCase{"row_centred", false, {400, 600}, {}, 10, TextAnchor::MiddleCenter,
                  true, true, false, false,
                  {{-1, 100, -1, 40}, {-1, 150, -1, 60}},
                  {{70, 280, 100, 40}, {180, 270, 150, 60}}},
        // Flexible widths take the spare width in proportion (1 : 3).
        GroupCase{"row_flexible", false, {400, 600}, {}, 0, TextAnchor::UpperLeft,
                  true, true, false, false,
                  {{-1, 100, 1, 50}, {-1, 100, 3, 50}},
                  {{0, 550, 150, 50}, {150, 550, 250, 50}}},
        // A right-aligned row from the bottom.
        GroupCase{"row_lower_right", false, {400, 600}, {0, 10, 0, 20}, 0, TextAnchor::LowerRight,
                  true, true, false, false,
                  {{-1, 100, -1, 40}, {-1, 50, -1, 30}},
                  {{240, 20, 100, 40}, {340, 20, 50, 30}}},
        // A group that only places: the children keep their own sizes.
        GroupCase{"column_placing_only", true, {400, 600}, {}, 0, TextAnchor::UpperRight,
                  false, false, false, false,
                  {{-1, -1, -1, -1, {80, 40}}, {-1, -1, -1, -1, {120, 60}}},
                  {{320, 560, 80, 40}, {280, 500, 120, 60}}},
        // Placing only, but force-expanded: each child centres in its equal cell.
        GroupCase{"row_placing_expanded", false, {400, 100}, {}, 0, TextAnchor::MiddleCenter,
                  false, false, true, false,
                  {{-1, -1, -1, -1, {100, 20}}, {-1, -1, -1, -1, {50, 40}}},
                  {{62.5f, 40, 100, 20}, {287.5f, 30, 50, 40}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutFixture, InactiveAndIgnoredChildrenTakeNoPlace) {
    SceneObject& group = Panel({0, 0, 400, 600});
    auto& g = group.AddComponent<VerticalLayoutGroup>();
    g.childForceExpandHeight = false;
    auto add = [&](const char* name, float height) -> SceneObject& {
        SceneObject& k = group.CreateChild(name);
        k.AddComponent<LayoutElement>().preferredHeight = height;
        return k;
    };
    SceneObject& a = add("A", 100);
    SceneObject& hidden = add("Hidden", 100);
    hidden.SetActive(false);
    SceneObject& free = add("Free", 100);
    free.GetComponent<LayoutElement>()->ignoreLayout = true;
    free.Transform().anchoredPosition = {7, 7};
    SceneObject& b = add("B", 50);

    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectRect(RectGeometry::CanvasRect(a), {0, 500, 400, 100}, "A");
    ExpectRect(RectGeometry::CanvasRect(b), {0, 450, 400, 50}, "B right below A");
    EXPECT_EQ(free.Transform().anchoredPosition, (Vec2{7, 7}));

    hidden.SetActive(true);  // shown again: B moves down at the next rebuild
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectRect(RectGeometry::CanvasRect(b), {0, 350, 400, 50}, "B below the shown child");
}

TEST_F(LayoutFixture, StretchedChildOfAPlacingGroupKeepsTheSizeItShows) {
    SceneObject& group = Panel({0, 0, 400, 600});
    auto& g = group.AddComponent<VerticalLayoutGroup>();
    g.childControlWidth = g.childControlHeight = false;
    g.childForceExpandWidth = g.childForceExpandHeight = false;
    SceneObject& k = group.CreateChild("Stretched");
    k.Transform().anchorMin = {0, 0};
    k.Transform().anchorMax = {1, 0};
    k.Transform().sizeDelta = {-100, 80};  // shows 300 × 80
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectRect(RectGeometry::CanvasRect(k), {0, 520, 300, 80}, "stretched child");
}

// ---------------------------------------------------------------- fitting

TEST_F(LayoutFixture, FittedColumnGrowsWithItsChildrenAtOnce) {
    SceneObject& column = canvasObject.CreateChild("Column");
    column.Transform().Anchor({0.5f, 1});
    column.Transform().pivot = {0.5f, 1};
    column.Transform().sizeDelta = {500, 10};
    auto& g = column.AddComponent<VerticalLayoutGroup>();
    g.padding = {0, 0, 5, 5};
    g.spacing = 10;
    g.childForceExpandHeight = false;
    auto& fit = column.AddComponent<ContentSizeFitter>();
    fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto add = [&](float h) { column.CreateChild("Row").AddComponent<LayoutElement>().preferredHeight = h; };
    add(100);
    add(50);

    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    ExpectRect(RectGeometry::CanvasRect(column), {290, 1750, 500, 170}, "two rows");

    add(30);  // read back without waiting for a frame
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(RectGeometry::Size(column).y, 210);
    EXPECT_FLOAT_EQ(RectGeometry::Size(column).x, 500);  // width left alone
}

TEST_F(LayoutFixture, FitterTakesMinimumOrPreferredAndKeepsStretchedAnchors) {
    SceneObject& box = Panel({0, 0, 10, 10});
    box.Transform().anchorMax = {1, 0};  // stretched across the canvas
    box.Transform().sizeDelta = {-1000, 10};
    auto& e = box.AddComponent<LayoutElement>();
    e.minWidth = 40;
    e.preferredWidth = 120;
    e.minHeight = 30;
    e.preferredHeight = 90;
    auto& fit = box.AddComponent<ContentSizeFitter>();
    fit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fit.verticalFit = ContentSizeFitter::FitMode::MinSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_FLOAT_EQ(RectGeometry::Size(box).x, 120);
    EXPECT_FLOAT_EQ(RectGeometry::Size(box).y, 30);
    EXPECT_EQ(box.Transform().anchorMax, (Vec2{1, 0}));
}

TEST_F(LayoutFixture, NestedFittedRowsFeedTheOuterColumn) {
    // A column of rows; each row is as wide as its buttons; the column as
    // tall as its rows and as wide as its widest row.
    SceneObject& column = Panel({0, 0, 10, 10});
    auto& cg = column.AddComponent<VerticalLayoutGroup>();
    cg.spacing = 20;
    cg.childForceExpandWidth = cg.childForceExpandHeight = false;
    auto& cfit = column.AddComponent<ContentSizeFitter>();
    cfit.horizontalFit = cfit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto row = [&](std::vector<float> widths) -> SceneObject& {
        SceneObject& r = column.CreateChild("Row");
        auto& rg = r.AddComponent<HorizontalLayoutGroup>();
        rg.spacing = 5;
        rg.padding = {10, 10, 0, 0};
        rg.childForceExpandWidth = rg.childForceExpandHeight = false;
        for (float w : widths) {
            auto& e = r.CreateChild("Button").AddComponent<LayoutElement>();
            e.preferredWidth = w;
            e.preferredHeight = 60;
        }
        return r;
    };
    SceneObject& r1 = row({100, 100});
    SceneObject& r2 = row({300});
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_FLOAT_EQ(RectGeometry::Size(column).x, 320);  // 300 + padding 20
    EXPECT_FLOAT_EQ(RectGeometry::Size(column).y, 140);  // 60 + 20 + 60
    ExpectRect(RectGeometry::CanvasRect(r1), {0, 80, 225, 60}, "first row");
    ExpectRect(RectGeometry::CanvasRect(r2), {0, 0, 320, 60}, "second row");
    ExpectRect(RectGeometry::CanvasRect(*r1.Child(1)), {115, 80, 100, 60}, "second button of the first row");
}

// ---------------------------------------------------------------- pictures

// A data folder of our own with pictures of known sizes: an SVG with a width
// and a height, one with only a viewBox, and the head of a PNG (its size is
// read from the header alone).
class PictureData {
public:
    PictureData() {
        const auto art = _dir.Path() / "art" / "icons";
        std::filesystem::create_directories(art);
        Write(art / "wide.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40"><rect width="120" height="40" fill="#fc0"/></svg>)");
        Write(art / "boxed.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 60"><rect width="30" height="60" fill="#fc0"/></svg>)");
        const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                     0, 0, 0, 50, 0, 0, 0, 70, 8, 6, 0, 0, 0, 0, 0, 0, 0};
        Write(art / "photo.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
    }
    const std::filesystem::path& Path() const { return _dir.Path(); }

private:
    static void Write(const std::filesystem::path& file, const std::string& content) {
        std::ofstream(file, std::ios::binary) << content;
    }
    testing_support::TempDir _dir;
};

struct PictureLayoutFixture : ::testing::Test {
    PictureData data;
    testing_support::TestRuntime rt{Options(data.Path())};
    SceneObject& canvasObject = rt.World().CreateObject("Canvas");

    PictureLayoutFixture() { canvasObject.AddComponent<platform::Canvas>(); }
    static testing_support::TestRuntimeOptions Options(const std::filesystem::path& dir) {
        testing_support::TestRuntimeOptions o;
        o.dataDir = dir;
        return o;
    }
    SceneObject& Panel(Rect at) { return testing_support::ChildAt(canvasObject, "Panel", at); }
};

// A row that sizes its children without stretching them: each picture takes
// its sprite's own size unless a LayoutElement says otherwise.
TEST_F(PictureLayoutFixture, PicturesInASizingRowTakeTheirSpritesOwnSize) {
    struct Case {
        const char* sprite;  // empty: no sprite
        float preferredWidth = -1;  // a LayoutElement's, when set
        Rect want;
    };
    const Case cases[] = {
        {"icons/wide", -1, {0, 160, 120, 40}},
        {"icons/boxed", -1, {130, 140, 30, 60}},
        {"icons/photo", -1, {170, 130, 50, 70}},
        {"", -1, {230, 200, 0, 0}},
        {"icons/no_such_picture", -1, {240, 200, 0, 0}},
        {"icons/wide", 200, {250, 160, 200, 40}},  // the element's width, the sprite's height
    };
    SceneObject& row = Panel({0, 0, 600, 200});
    auto& g = row.AddComponent<HorizontalLayoutGroup>();
    g.spacing = 10;
    g.childForceExpandWidth = g.childForceExpandHeight = false;
    std::vector<SceneObject*> pictures;
    for (const Case& c : cases) {
        SceneObject& p = row.CreateChild(std::string("Picture ") + c.sprite);
        p.AddComponent<platform::Image>(platform::Sprite(c.sprite));
        if (c.preferredWidth >= 0) p.AddComponent<LayoutElement>().preferredWidth = c.preferredWidth;
        pictures.push_back(&p);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    for (std::size_t i = 0; i < pictures.size(); ++i)
        ExpectRect(RectGeometry::CanvasRect(*pictures[i]), cases[i].want, pictures[i]->Name());

    // A new sprite is measured again; the row takes it at the next rebuild.
    pictures[0]->GetComponent<platform::Image>()->sprite = platform::Sprite("icons/photo");
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    ExpectRect(RectGeometry::CanvasRect(*pictures[0]), {0, 130, 50, 70}, "the first picture, swapped");
    ExpectRect(RectGeometry::CanvasRect(*pictures[1]), {60, 140, 30, 60}, "the one after it moves up");
}

TEST_F(PictureLayoutFixture, AFittedPictureIsAsLargeAsItsSprite) {
    SceneObject& p = Panel({0, 0, 10, 10});
    p.AddComponent<platform::Image>(platform::Sprite("icons/boxed"));
    auto& fit = p.AddComponent<ContentSizeFitter>();
    fit.horizontalFit = fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(p);
    EXPECT_EQ(RectGeometry::Size(p), (Vec2{30, 60}));
}

TEST_F(PictureLayoutFixture, SetNativeSizeKeepsTheAnchorsAndRefusesWithoutASize) {
    SceneObject& parent = Panel({0, 0, 400, 200});
    SceneObject& strip = parent.CreateChild("Strip");
    strip.Transform().anchorMin = {0, 0};
    strip.Transform().anchorMax = {1, 0};  // stretched along the bottom
    auto& image = strip.AddComponent<platform::Image>(platform::Sprite("icons/wide"));
    EXPECT_TRUE(image.SetNativeSize());
    EXPECT_EQ(RectGeometry::Size(strip), (Vec2{120, 40}));
    EXPECT_EQ(strip.Transform().anchorMax, (Vec2{1, 0}));
    EXPECT_FLOAT_EQ(strip.Transform().sizeDelta.x, -280);  // 120 − 400

    for (const char* sprite : {"", "icons/no_such_picture"}) {
        image.sprite = platform::Sprite(sprite);
        EXPECT_FALSE(image.SetNativeSize()) << sprite;
        EXPECT_FALSE(image.NativeSize().has_value()) << sprite;
        EXPECT_EQ(RectGeometry::Size(strip), (Vec2{120, 40})) << "left as it was";
    }
}

}  // namespace
