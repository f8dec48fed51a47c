// The dissolve: the factor runs from whole to gone over the duration, the
// share of pixels gone follows the factor, the edge glows, the picture is made
// again only when the factor changes, a real sprite dissolves as well, and
// the streaming texture it is shown through.

#include "platform/fx/dissolve.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/fx/streaming_textures.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::Color;
using platform::Dissolve;
using platform::PixelImage;

PixelImage Solid(int w, int h, Color c) {
    PixelImage img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.Set(x, y, c);
    return img;
}

double GoneShare(const PixelImage& img) {
    int gone = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) gone += img.At(x, y).a == 0 ? 1 : 0;
    return static_cast<double>(gone) / (img.width * img.height);
}

struct DissolveTest : ::testing::Test {
    testing_support::TestRuntime rt;
    platform::SceneObject& picture = rt.World().CreateObject("Picture");
    Dissolve& fx = picture.AddComponent<Dissolve>();
    static constexpr Color kBlue{20, 40, 200, 255};

    void SetUp() override { fx.SetSource(Solid(96, 64, kBlue)); }
};

TEST_F(DissolveTest, TheFactorRunsFromWholeToGoneOverTheDuration) {
    fx.duration = 1.4f;
    int completed = 0;
    fx.onComplete.AddListener([&completed] { ++completed; });
    fx.Play();
    EXPECT_TRUE(fx.IsPlaying());
    EXPECT_EQ(fx.Factor(), 0.0f);
    rt.Advance(0.7);
    EXPECT_NEAR(fx.Factor(), 0.5f, 0.02f);
    rt.Advance(0.7);
    EXPECT_EQ(fx.Factor(), 1.0f);
    EXPECT_FALSE(fx.IsPlaying());
    EXPECT_EQ(completed, 1);
    rt.Advance(0.5);
    EXPECT_EQ(completed, 1);

    // Played again it starts over from whole; set back to 0 it is whole and still.
    fx.Play();
    rt.Advance(0.35);
    EXPECT_NEAR(fx.Factor(), 0.25f, 0.02f);
    fx.SetFactor(0.0f);
    EXPECT_FALSE(fx.IsPlaying());
    rt.Advance(0.5);
    EXPECT_EQ(fx.Factor(), 0.0f);
}

TEST_F(DissolveTest, TheShareOfPixelsGoneFollowsTheFactor) {
    fx.edgeWidth = 0.0f;
    for (float f : {0.0f, 0.1f, 0.3f, 0.5f, 0.8f, 0.99f, 1.0f}) {
        fx.SetFactor(f);
        const PixelImage& img = fx.Render(96, 64);
        ASSERT_EQ(img.width, 96);
        EXPECT_NEAR(GoneShare(img), f, 0.002) << "factor " << f;
    }
    // What is left is the picture itself.
    fx.SetFactor(0.5f);
    const PixelImage& img = fx.Render(96, 64);
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            if (img.At(x, y).a != 0) {
                ASSERT_EQ(img.At(x, y), kBlue);
            }
        }
    }
}

TEST_F(DissolveTest, GoneInBlotchesNotSpeckles) {
    // A pixel's neighbours mostly share its fate: the noise is smooth.
    fx.edgeWidth = 0.0f;
    fx.SetFactor(0.5f);
    const PixelImage& img = fx.Render(96, 64);
    int same = 0, pairs = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x + 1 < img.width; ++x, ++pairs) same += (img.At(x, y).a == 0) == (img.At(x + 1, y).a == 0);
    EXPECT_GT(static_cast<double>(same) / pairs, 0.9);
}

TEST_F(DissolveTest, TheBorderGlowsWhileItDissolves) {
    fx.edgeWidth = 0.1f;
    fx.edgeColor = Color{255, 255, 0, 255};
    auto glowing = [&] {
        const PixelImage& img = fx.Render(96, 64);
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) n += img.At(x, y).a != 0 && img.At(x, y) != kBlue;
        return n;
    };
    fx.SetFactor(0.0f);
    EXPECT_EQ(glowing(), 0) << "whole: no edge";
    fx.SetFactor(0.5f);
    EXPECT_GT(glowing(), 96 * 64 / 50);
    fx.SetFactor(1.0f);
    EXPECT_EQ(GoneShare(fx.Render(96, 64)), 1.0) << "gone: nothing left, not even the edge";
}

TEST_F(DissolveTest, ThePictureIsMadeAgainOnlyWhenTheFactorChanges) {
    fx.SetFactor(0.4f);
    const std::uint64_t v = fx.Version();
    fx.Render(96, 64);
    fx.Render(96, 64);
    EXPECT_EQ(fx.Version(), v) << "an unchanged dissolve keeps its texture";
    fx.SetFactor(0.4f);
    EXPECT_EQ(fx.Version(), v);
    fx.SetFactor(0.41f);
    EXPECT_NE(fx.Version(), v);
}

TEST_F(DissolveTest, ASpriteFromTheDataFolderDissolvesAtItsDrawnSize) {
    platform::SceneObject& o = rt.World().CreateObject("Cover");
    Dissolve& sprite = o.AddComponent<Dissolve>();
    sprite.sprite = platform::Sprite("friends/captain");  // one of the game's own pictures
    sprite.edgeWidth = 0.0f;
    sprite.SetFactor(0.25f);
    const PixelImage& img = sprite.Render(120, 90);
    ASSERT_FALSE(img.Empty()) << "the sprite loads";
    EXPECT_EQ(img.width, 120);
    EXPECT_EQ(img.height, 90);

    platform::log::ScopedLogCapture capture;
    platform::SceneObject& m = rt.World().CreateObject("Missing");
    Dissolve& missing = m.AddComponent<Dissolve>();
    missing.sprite = platform::Sprite("no/such/picture");
    missing.SetFactor(0.5f);
    EXPECT_TRUE(missing.Render(64, 64).Empty()) << "a missing picture gives nothing, not a crash";
    missing.Render(64, 64);
    EXPECT_EQ(capture.Count(platform::log::Level::Warning), 1) << "named once in the log";
}

}  // namespace

namespace {

// The dissolve's picture reaches the screen through a streaming texture,
// uploaded once per change; here on SDL's software renderer over a surface.
TEST(DissolveTexture, UploadedOnlyWhenItChangesAndDrawnWhereAsked) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        platform::StreamingTextures textures;
        PixelImage img = Solid(8, 8, Color{200, 30, 30, 255});
        const platform::Placement where{{16, 16}, {32, 32}, 0.0f, false};
        ASSERT_TRUE(textures.Draw(renderer, 7, 1, img, where, Color{255, 255, 255, 255}));
        ASSERT_TRUE(textures.Draw(renderer, 7, 1, img, where, Color{255, 255, 255, 255}));
        EXPECT_EQ(textures.Uploads(), 1u) << "the same version is not uploaded again";
        img = Solid(8, 8, Color{30, 200, 30, 255});
        textures.Draw(renderer, 7, 2, img, where, Color{255, 255, 255, 255});
        EXPECT_EQ(textures.Uploads(), 2u);
        EXPECT_EQ(textures.Count(), 1u);
        SDL_RenderPresent(renderer);

        auto pixel = [target](int x, int y) {
            const auto* p = static_cast<const std::uint8_t*>(target->pixels) + y * target->pitch + x * 4;
            return Color{p[0], p[1], p[2], p[3]};
        };
        EXPECT_EQ(pixel(16, 16), (Color{30, 200, 30, 255})) << "inside the placement";
        EXPECT_EQ(pixel(48, 48).g, 0) << "outside it nothing was drawn";

        // A texture nobody draws any more is let go.
        textures.EndFrame(2);
        textures.EndFrame(2);
        textures.EndFrame(2);
        EXPECT_EQ(textures.Count(), 0u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
