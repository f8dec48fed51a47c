// A CachedPicture subtree off screen: drawn part by part while it stands (the
// frame is the same as without it), drawn from its picture while it slides,
// and never from a picture older than what it now holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/headless/headless_renderer.hpp"
#include "platform/render/layer_composite.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/cached_picture.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace {

using namespace platform;

namespace sb = software_blit;

TEST(LayerComposite, LaysAPremultipliedPictureOverTheFrameInsideTheClip) {
    // One row: opaque red, clear, half-covering green (premultiplied: 0x80 of
    // green at alpha 0x80), a faint grey.
    std::vector<std::uint32_t> layer = {0xFFFF0000u, 0x00000000u, 0x80008000u, 0x10101010u};
    std::vector<std::uint32_t> frame(6, 0xFF2040C0u);
    sb::Pixels target{frame.data(), 6, 1, 6};
    layer_composite::Over({layer.data(), 4, 1, 4}, target, 1, 0, {0, 0, 4, 1});
    EXPECT_EQ(frame[0], 0xFF2040C0u) << "left of the layer";
    EXPECT_EQ(frame[1], 0xFFFF0000u) << "an opaque pixel replaces the frame's";
    EXPECT_EQ(frame[2], 0xFF2040C0u) << "a clear one leaves it";
    // Green: 0x80 + 0x40 * 0x7F / 0xFF = 0x80 + 0x20; red 0x20 * 0x7F / 0xFF = 0x10; blue 0xC0 -> 0x60.
    EXPECT_EQ(frame[3], 0xFF10A060u);
    EXPECT_EQ(frame[4], 0xFF2040C0u) << "outside the clip";
    EXPECT_EQ(frame[5], 0xFF2040C0u) << "right of the layer";
}

// Draws like the off-screen renderer, without layers: every part as it comes.
class PartByPartRenderer : public HeadlessRenderer {
public:
    using HeadlessRenderer::HeadlessRenderer;
    bool SupportsLayers() const override { return false; }
};

// A frame as written to PNG (the same pixels give the same bytes).
std::string Frame(Renderer& renderer, const std::filesystem::path& file) {
    std::string error;
    EXPECT_TRUE(renderer.SavePng(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct CachedPictureFixture : ::testing::Test {
    static constexpr int kW = 540, kH = 960;  // half the canvas: a canvas unit is half a pixel
    testing_support::TempDir data, out;
    testing_support::TestRuntime rt;
    HeadlessRenderer layered{kW, kH, data.Path()};
    PartByPartRenderer plain{kW, kH, data.Path()};
    UiSystem layeredUi{rt.Runtime(), &layered, UiSystem::Options{.drawEveryFrame = true}};
    UiSystem plainUi{rt.Runtime(), &plain, UiSystem::Options{.drawEveryFrame = true}};
    SceneObject& canvas = rt.World().CreateObject("Canvas");
    SceneObject& cover = canvas.CreateChild("Cover");
    Image* inner = nullptr;

    CachedPictureFixture() {
        std::filesystem::create_directories(data.Path() / "art");
        // A picture with a soft edge: its pixels are partly clear.
        std::ofstream(data.Path() / "art" / "disc.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
            << R"(<circle cx="20" cy="20" r="17" fill="#e0b040" fill-opacity="0.8"/></svg>)";
        canvas.AddComponent<Canvas>();
        canvas.CreateChild("Backdrop").AddComponent<Image>(Sprite(), Color{12, 30, 70, 255});
        canvas.Child(0)->Transform().sizeDelta = {1080, 1920};
        cover.Transform().sizeDelta = {400, 560};
        cover.Transform().anchoredPosition = {-300, 0};
        cover.AddComponent<CachedPicture>();
        cover.AddComponent<Image>(Sprite(), Color{40, 60, 120, 200});  // a translucent plate
        SceneObject& box = cover.CreateChild("Inner");
        box.Transform().sizeDelta = {200, 120};
        inner = &box.AddComponent<Image>(Sprite(), Color{200, 40, 40, 255});
        SceneObject& disc = cover.CreateChild("Disc");
        disc.Transform().sizeDelta = {160, 160};
        disc.Transform().anchoredPosition = {60, 150};
        disc.AddComponent<Image>(Sprite("disc"), Color{255, 255, 255, 255});
        SceneObject& dark = cover.CreateChild("Darken");
        dark.Transform().sizeDelta = {400, 560};
        dark.AddComponent<Image>(Sprite(), Color{4, 10, 26, 150});
    }
    // Whether the frame each renderer drew last is the same, pixel for pixel.
    bool SameFrames() {
        return Frame(layered, out.Path() / "layered.png") == Frame(plain, out.Path() / "plain.png");
    }
    void SlideBy(float dx) {
        cover.Transform().anchoredPosition.x += dx;
        rt.RunFrames(1);
    }
};

TEST_F(CachedPictureFixture, StandingStillTheFrameIsTheSameAsPartByPart) {
    for (int frame = 0; frame < 12; ++frame) {
        rt.RunFrames(1);
        ASSERT_TRUE(SameFrames()) << "frame " << frame;
    }
    EXPECT_EQ(layered.CachedLayers(), 1u) << "its picture is made meanwhile, for a slide";
}

TEST_F(CachedPictureFixture, SlidingByWholePixelsItIsDrawnFromItsPictureAndLooksTheSame) {
    rt.RunFrames(30);
    for (int step = 0; step < 10; ++step) {
        const auto layeredCalls = layered.Stats().drawCalls, plainCalls = plain.Stats().drawCalls;
        SlideBy(14);  // 7 pixels
        EXPECT_LT(layered.Stats().drawCalls - layeredCalls, plain.Stats().drawCalls - plainCalls)
            << "one picture instead of its parts";
        ASSERT_TRUE(SameFrames()) << "step " << step;
    }
}

TEST_F(CachedPictureFixture, WhatChangesInsideShowsAtOnceEvenWhileSliding) {
    rt.RunFrames(30);
    SlideBy(14);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"recoloured", [&] { inner->color = Color{40, 200, 40, 255}; }},
        {"a part moved", [&] { inner->Object().Transform().anchoredPosition = {20, -60}; }},
        {"a part hidden", [&] { cover.Child(1)->SetActive(false); }},
        {"lightened", [&] {
             cover.Child(1)->SetActive(true);
             cover.Child(2)->SetActive(false);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        SlideBy(14);
        EXPECT_TRUE(SameFrames());
        rt.RunFrames(1);  // standing
        EXPECT_TRUE(SameFrames());
    }
}

}  // namespace
