// A CachedPicture subtree off screen: standing, its pixels are put back as
// it left them (the frame is the same as without it); sliding, it is drawn
// from its picture; and never from a picture older than what it now holds or
// what lies beneath it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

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

// The largest difference of a colour channel between two PNGs of one size
// (256: they cannot be read or differ in size).
int MaxDifference(const std::filesystem::path& a, const std::filesystem::path& b) {
    SDL_Surface* rawA = IMG_Load(a.c_str());
    SDL_Surface* rawB = IMG_Load(b.c_str());
    SDL_Surface* sa = rawA ? SDL_ConvertSurfaceFormat(rawA, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* sb = rawB ? SDL_ConvertSurfaceFormat(rawB, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    int most = 256;
    if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
        most = 0;
        for (int y = 0; y < sa->h; ++y) {
            const auto* ra = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(sa->pixels) + y * sa->pitch);
            const auto* rb = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(sb->pixels) + y * sb->pitch);
            for (int x = 0; x < sa->w; ++x) {
                for (int shift = 0; shift < 24; shift += 8) {
                    most = std::max(most, std::abs(static_cast<int>((ra[x] >> shift) & 0xFFu) -
                                                   static_cast<int>((rb[x] >> shift) & 0xFFu)));
                }
            }
        }
    }
    for (SDL_Surface* s : {rawA, rawB, sa, sb}) SDL_FreeSurface(s);
    return most;
}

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
    SceneObject& backdrop = canvas.CreateChild("Backdrop");
    SceneObject& cover = canvas.CreateChild("Cover");
    Image* inner = nullptr;

    CachedPictureFixture() {
        std::filesystem::create_directories(data.Path() / "art");
        // A picture with a soft edge: its pixels are partly clear.
        std::ofstream(data.Path() / "art" / "disc.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
            << R"(<circle cx="20" cy="20" r="17" fill="#e0b040" fill-opacity="0.8"/></svg>)";
        canvas.AddComponent<Canvas>();
        backdrop.AddComponent<Image>(Sprite(), Color{12, 30, 70, 255});
        backdrop.Transform().sizeDelta = {1080, 1920};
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
    // The same but for rounding: a picture laid over a translucent part
    // rounds its blend once where the parts, drawn one by one, round it each.
    bool NearlySameFrames() {
        Frame(layered, out.Path() / "layered.png");
        Frame(plain, out.Path() / "plain.png");
        return MaxDifference(out.Path() / "layered.png", out.Path() / "plain.png") <= 2;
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
    // What lies beneath changes while it stands: its pixels are not put back as they were.
    backdrop.GetComponent<Image>()->color = Color{90, 30, 20, 255};
    rt.RunFrames(1);
    EXPECT_TRUE(SameFrames()) << "under a new backdrop";
    rt.RunFrames(1);
    EXPECT_TRUE(SameFrames()) << "and the frame after";
}

TEST_F(CachedPictureFixture, SlidingByWholePixelsItIsDrawnFromItsPictureAndLooksTheSameButForRounding) {
    rt.RunFrames(30);
    for (int step = 0; step < 10; ++step) {
        const auto layeredCalls = layered.Stats().drawCalls, plainCalls = plain.Stats().drawCalls;
        SlideBy(14);  // 7 pixels
        EXPECT_LT(layered.Stats().drawCalls - layeredCalls, plain.Stats().drawCalls - plainCalls)
            << "one picture instead of its parts";
        ASSERT_TRUE(NearlySameFrames()) << "step " << step;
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
        EXPECT_TRUE(NearlySameFrames());
        rt.RunFrames(1);  // standing
        EXPECT_TRUE(SameFrames());
    }
}

TEST(CachedPictureNowAndThen, AUiThatDrawsOnlyWhenLookedAtDrawsItPartByPart) {
    // Between two screenshots it may have slid and stopped: a picture made
    // for a slide would land a pixel off in a still frame.
    testing_support::TempDir data, out;
    testing_support::TestRuntime rt;
    HeadlessRenderer renderer{540, 960, data.Path()};
    UiSystem ui{rt.Runtime(), &renderer, UiSystem::Options{.drawEveryFrame = false}};
    SceneObject& canvas = rt.World().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& cover = canvas.CreateChild("Cover");
    cover.Transform().sizeDelta = {400, 560};
    cover.AddComponent<CachedPicture>();
    cover.AddComponent<Image>(Sprite(), Color{40, 60, 120, 200});
    cover.CreateChild("Inner").AddComponent<Image>(Sprite(), Color{200, 40, 40, 255});
    std::string error;
    for (int shot = 0; shot < 20; ++shot) {
        rt.RunFrames(1);
        ASSERT_TRUE(ui.SaveScreenshot(out.Path() / "shot.png", error)) << error;
    }
    EXPECT_EQ(renderer.CachedLayers(), 0u);
}

}  // namespace
