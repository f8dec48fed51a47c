// The dissolve: the factor runs from whole to gone over the duration, the
// share of pixels gone follows the factor, the edge glows, the picture is made
// again only when the factor changes, a real sprite dissolves as well, the
// streaming texture it is shown through, and a picture kept in proportion.

#include "platform/fx/dissolve.hpp"

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.hpp"
#include "platform/fx/pixel_drawing.hpp"
#include "platform/render/streaming_textures.hpp"
#include "platform/log/log.hpp"
#include "platform/render/sprite_files.hpp"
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

namespace {

// A dissolving picture kept in proportion: whole or dissolving, it covers the
// same fitted part of its rect, as an Image with preserveAspect does; without
// preserveAspect it is stretched over the rect. A picture given as pixels is
// shown as those pixels even before it dissolves.
class PlacementRenderer : public platform::Renderer {
public:
    struct Drawn {
        std::string kind;  // "sprite", "pixels", "fill"
        platform::Placement where;
        int width = 0, height = 0;  // of the pixels
    };
    std::vector<Drawn> drawn;

    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    platform::Rect Viewport() const override { return {0, 0, 1080, 1920}; }
    void BeginFrame() override {}
    void FillRect(const platform::Placement& where, Color) override { drawn.push_back({"fill", where}); }
    void DrawSprite(const platform::Sprite&, const platform::Placement& where, platform::Vec2, Color) override {
        drawn.push_back({"sprite", where});
    }
    void DrawText(std::uint64_t, std::uint64_t, const platform::TextRaster&, const platform::Placement&,
                  std::uint8_t) override {}
    void DrawPixels(std::uint64_t, std::uint64_t, const PixelImage& image, const platform::Placement& where,
                    Color) override {
        drawn.push_back({"pixels", where, image.width, image.height});
    }
    void SetClip(const std::optional<platform::Rect>&) override {}
    void EndFrame() override {}
    std::optional<platform::Vec2> SpriteSize(const platform::Sprite& s) override {
        auto file = platform::SpriteFiles::Resolve(platform::Runtime::Current().DataDir(), s);
        return file ? platform::SpriteFiles::NaturalSize(*file) : std::nullopt;
    }
    std::optional<PixelImage> SpritePixels(const platform::Sprite&, int, int) override { return std::nullopt; }
    bool SavePng(const std::filesystem::path&, std::string& error) override {
        error = "records placements only";
        return false;
    }
};

struct AspectCase {
    const char* name;
    bool ownPixels;  // a 96 × 64 picture given as pixels, else a 200 × 100 sprite
    bool preserveAspect;
    platform::Vec2 shown;  // drawn size inside a 300 × 300 rect
};
void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.name; }

class DissolveAspect : public ::testing::TestWithParam<AspectCase> {
protected:
    DissolveAspect() {
        const auto art = _data.Path() / "art" / "test";
        std::filesystem::create_directories(art);
        std::ofstream(art / "wide.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                                           R"(<rect width="200" height="100" fill="#2848c8"/></svg>)";
    }
    static testing_support::TestRuntimeOptions Options(const std::filesystem::path& dir) {
        testing_support::TestRuntimeOptions o;
        o.dataDir = dir;
        return o;
    }
    testing_support::TempDir _data;
    testing_support::TestRuntime rt{Options(_data.Path())};
};

TEST_P(DissolveAspect, WholeAndDissolvingThePictureCoversTheSamePlace) {
    const AspectCase& c = GetParam();
    platform::SceneObject& o = rt.World().CreateObject("Cover");
    Dissolve& fx = o.AddComponent<Dissolve>();
    if (c.ownPixels) fx.SetSource(Solid(96, 64, Color{20, 40, 200, 255}));
    else fx.sprite = platform::Sprite("test/wide");
    fx.preserveAspect = c.preserveAspect;
    fx.edgeWidth = 0.0f;
    PlacementRenderer renderer;
    // A 300 × 300 rect at (100, 100) of a y-up canvas, one pixel per unit.
    const platform::Affine2D toPixels{1, 0, 0, -1, 0, 1920};
    const platform::UiDrawContext ctx{renderer, toPixels, {100, 100, 300, 300}, 1.0f, 1.0f};

    for (float factor : {0.0f, 0.5f}) {
        fx.SetFactor(factor);
        renderer.drawn.clear();
        fx.Draw(ctx);
        ASSERT_EQ(renderer.drawn.size(), 1u) << c.name << " at " << factor;
        const auto& d = renderer.drawn[0];
        EXPECT_EQ(d.kind, factor == 0.0f && !c.ownPixels ? "sprite" : "pixels") << c.name << " at " << factor;
        EXPECT_NEAR(d.where.size.x, c.shown.x, 0.01f) << c.name << " at " << factor;
        EXPECT_NEAR(d.where.size.y, c.shown.y, 0.01f) << c.name << " at " << factor;
        EXPECT_NEAR(d.where.center.x, 250, 0.01f) << c.name << " centred";
        EXPECT_NEAR(d.where.center.y, 1920 - 250, 0.01f) << c.name << " centred";
        if (d.kind == "pixels" && !c.ownPixels) {
            // The sprite is dissolved at the size it is shown, not squeezed.
            EXPECT_EQ(d.width, static_cast<int>(c.shown.x)) << c.name;
            EXPECT_EQ(d.height, static_cast<int>(c.shown.y)) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DissolveAspect,
                         ::testing::Values(AspectCase{"SpriteKept", false, true, {300, 150}},
                                           AspectCase{"SpriteStretched", false, false, {300, 300}},
                                           AspectCase{"PixelsKept", true, true, {300, 200}},
                                           AspectCase{"PixelsStretched", true, false, {300, 300}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DissolveLayout, APictureGivenAsPixelsAsksTheLayoutForItsOwnSize) {
    testing_support::TestRuntime rt;
    platform::SceneObject& o = rt.World().CreateObject("Photo");
    Dissolve& fx = o.AddComponent<Dissolve>();
    fx.SetSource(Solid(96, 64, Color{20, 40, 200, 255}));
    EXPECT_EQ(fx.PreferredSize(0), 96.0f);
    EXPECT_EQ(fx.PreferredSize(1), 64.0f);
    fx.SetSource(PixelImage());
    EXPECT_EQ(fx.PreferredSize(0), 0.0f);
}

}  // namespace
