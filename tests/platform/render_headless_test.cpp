// The off-screen backend: what it draws, what it writes as PNG, what it
// caches, and how it shows what is missing or broken.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/fx/pixel_drawing.hpp"
#include "platform/log/log.hpp"
#include "platform/render/frame_signature.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/render/letterbox.hpp"
#include "support/test_runtime.hpp"

namespace {

using namespace platform;
using testing_support::TempDir;

// A decoded PNG, read back pixel by pixel.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            _s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Picture() { SDL_FreeSurface(_s); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool Ok() const { return _s != nullptr; }
    int Width() const { return _s->w; }
    int Height() const { return _s->h; }
    Color At(int x, int y) const {
        const Uint32 p = static_cast<const Uint32*>(_s->pixels)[y * (_s->pitch / 4) + x];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                static_cast<std::uint8_t>(p >> 24)};
    }

private:
    SDL_Surface* _s = nullptr;
};

::testing::AssertionResult Near(Color got, Color want, int tolerance = 3) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b)
                                             << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b)
                                             << ")";
    return ::testing::AssertionSuccess();
}

void WritePng(const std::filesystem::path& file, int w, int h, Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// A data folder of its own: a few pictures, good and broken.
class HeadlessRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Art());
        WritePng(Art() / "white.png", 8, 8, {255, 255, 255, 255});
        std::ofstream(Art() / "square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
            << R"(<rect x="0" y="0" width="40" height="40" fill="#20c040"/></svg>)";
        std::ofstream(Art() / "broken.svg") << "<svg this is not an svg at all";
        std::ofstream(Art() / "empty.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><text>no shapes</text></svg>)";
        std::ofstream(Art() / "broken.png") << "\x89PNG\r\n\x1a\n but the rest is noise";
        renderer = std::make_unique<HeadlessRenderer>(kW, kH, _data.Path());
        renderer->SetStageColor(kStage);
    }
    std::filesystem::path Art() const { return _data.Path() / "art"; }
    std::filesystem::path Shot() const { return _out.Path() / "frame.png"; }
    Placement At(float x, float y, float w, float h, float rotation = 0) { return {{x, y}, {w, h}, rotation, false}; }

    static constexpr int kW = 180, kH = 320;  // 9:16, no bars
    static constexpr Color kStage{10, 21, 48, 255};  // the stage the game asks for
    TempDir _data, _out;
    std::unique_ptr<HeadlessRenderer> renderer;
};

TEST(Letterbox, KeepsTheCanvasAspectCentredInWholePixels) {
    struct Case {
        int w, h;
        Rect want;
    };
    const Case cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}},  // exact portrait
        {1280, 1920, {100, 0, 1080, 1920}},  // too wide for portrait: bars left and right
        {1080, 2400, {0, 240, 1080, 1920}},  // too tall: bars above and below
        {1920, 1080, {0, 0, 1920, 1080}},  // landscape
        {1920, 1200, {0, 60, 1920, 1080}},
        {1000, 1000, {218, 0, 563, 1000}},  // a square counts as portrait
        {0, 0, {0, 0, 1, 1}},  // a collapsed window still gives a drawable area
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetterboxViewport(c.w, c.h), c.want) << c.w << "x" << c.h;
    }
    // A portrait game fullscreen on a landscape monitor keeps its shape, and back.
    EXPECT_EQ(LetterboxViewport(1280, 1024, true), (Rect{352, 0, 576, 1024}));
    EXPECT_EQ(LetterboxViewport(1080, 1920, false), (Rect{0, 656, 1080, 608}));
}

TEST(SdlRendererStage, KeepsTheGamesShapeWhenTold) {
    HeadlessRenderer wide(400, 300, testing_support::TempDir().Path());
    EXPECT_EQ(wide.Viewport(), (Rect{0, 37, 400, 225}));  // by the output's shape
    wide.SetStagePortrait(true);
    EXPECT_EQ(wide.Viewport(), (Rect{115, 0, 169, 300}));
    wide.SetStagePortrait(std::nullopt);
    EXPECT_EQ(wide.Viewport(), (Rect{0, 37, 400, 225}));
}

TEST_F(HeadlessRendererTest, WritesTheFrameAsARealPngWithTheStageBehindIt) {
    renderer->BeginFrame();
    renderer->FillRect(At(90, 160, 40, 20), {200, 30, 30, 255});
    renderer->EndFrame();
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.Width(), kW);
    EXPECT_EQ(shot.Height(), kH);
    EXPECT_TRUE(Near(shot.At(90, 160), {200, 30, 30, 255}));
    EXPECT_TRUE(Near(shot.At(5, 5), kStage));
    EXPECT_TRUE(Near(shot.At(90, 175), kStage));  // just below the box
    EXPECT_EQ(shot.At(5, 5).a, 255);                            // the frame is opaque
}

TEST_F(HeadlessRendererTest, DrawsBarsOutsideTheViewportOfAWideSurface) {
    HeadlessRenderer wide(400, 320, _data.Path());  // 16:9 inside 400x320: 400x225 from y 47
    wide.SetStageColor(kStage);
    EXPECT_EQ(wide.Viewport(), (Rect{0, 47, 400, 225}));
    wide.BeginFrame();
    wide.FillRect(At(200, 20, 400, 40), {255, 255, 255, 255});  // over the top bar: clipped away
    wide.EndFrame();
    std::string error;
    ASSERT_TRUE(wide.SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_TRUE(Near(shot.At(200, 20), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(shot.At(200, 160), kStage));
}

TEST_F(HeadlessRendererTest, TurnsToLandscapeWithANewSurfaceAndDrawsOnFromItsCaches) {
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("square"), At(60, 60, 40, 40), {40, 40}, {});
    renderer->EndFrame();
    renderer->Resize(320, 180);
    EXPECT_EQ(renderer->Width(), 320);
    EXPECT_EQ(renderer->Height(), 180);
    EXPECT_EQ(renderer->Viewport(), (Rect{0, 0, 320, 180}));
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("square"), At(60, 60, 40, 40), {40, 40}, {});  // made again for the new surface
    renderer->EndFrame();
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_EQ(shot.Width(), 320);
    EXPECT_EQ(shot.Height(), 180);
    EXPECT_TRUE(Near(shot.At(60, 60), {0x20, 0xC0, 0x40, 255}));
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 2u);
}

TEST_F(HeadlessRendererTest, SavingIntoAMissingFolderFailsWithTheReason) {
    renderer->BeginFrame();
    std::string error;
    EXPECT_FALSE(renderer->SavePng(_out.Path() / "no" / "such" / "folder" / "x.png", error));
    EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

TEST_F(HeadlessRendererTest, TurnsQuadsClockwiseAboutTheirCentre) {
    renderer->BeginFrame();
    renderer->FillRect(At(90, 160, 100, 10, 90), {255, 255, 255, 255});  // a bar stood upright
    renderer->EndFrame();
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_TRUE(Near(shot.At(90, 120), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(shot.At(130, 160), kStage));
}

// A picture of four coloured quarters, to tell a mirror from a turn.
void WriteQuarters(const std::filesystem::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(s->pixels);
    const int row = s->pitch / 4;
    p[0] = 0xFFFF0000u;        // top left red
    p[1] = 0xFF0000FFu;        // top right blue
    p[row] = 0xFF00FF00u;      // bottom left green
    p[row + 1] = 0xFFFFFFFFu;  // bottom right white
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

TEST_F(HeadlessRendererTest, PlacesPicturesTurnedAndMirroredAsTheirObjectsAre) {
    WriteQuarters(Art() / "quarters.png");
    const Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255}, white{255, 255, 255, 255};
    struct Case {
        const char* what;
        float rotation;
        bool flipX;
        Color topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"as drawn", 0, false, red, blue, green, white},
        {"turned a quarter clockwise", 90, false, green, red, white, blue},
        {"turned half a circle", 180, false, white, green, blue, red},
        {"mirrored left to right", 180, true, blue, red, white, green},
        {"mirrored top to bottom", 0, true, green, white, red, blue},
    };
    for (const Case& c : cases) {
        renderer->BeginFrame();
        renderer->DrawSprite(Sprite("quarters"), {{90, 160}, {80, 80}, c.rotation, c.flipX}, {80, 80}, white);
        renderer->EndFrame();
        std::string error;
        ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
        Picture shot(Shot());
        EXPECT_TRUE(Near(shot.At(70, 140), c.topLeft, 40)) << c.what;
        EXPECT_TRUE(Near(shot.At(110, 140), c.topRight, 40)) << c.what;
        EXPECT_TRUE(Near(shot.At(70, 180), c.bottomLeft, 40)) << c.what;
        EXPECT_TRUE(Near(shot.At(110, 180), c.bottomRight, 40)) << c.what;
    }
}

TEST_F(HeadlessRendererTest, TintsAndFadesSprites) {
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("white"), At(40, 40, 40, 40), {40, 40}, {255, 0, 0, 255});
    renderer->DrawSprite(Sprite("white"), At(120, 40, 40, 40), {40, 40}, {255, 255, 255, 128});
    renderer->EndFrame();
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_TRUE(Near(shot.At(40, 40), {255, 0, 0, 255}));
    const Color bg = kStage;
    const Color half{static_cast<std::uint8_t>((255 + bg.r) / 2), static_cast<std::uint8_t>((255 + bg.g) / 2),
                     static_cast<std::uint8_t>((255 + bg.b) / 2), 255};
    EXPECT_TRUE(Near(shot.At(120, 40), half));
}

// The stage's colour is left out only under an opaque picture that fills
// the frame's whole area; each case follows a frame painted red all over,
// so a pixel the stage should have covered and did not shows red.
TEST_F(HeadlessRendererTest, TheStageShowsWhereverNoOpaquePictureCoversTheWholeFrame) {
    const Color red{255, 0, 0, 255}, white{255, 255, 255, 255};
    const Color half{static_cast<std::uint8_t>((255 + kStage.r) / 2), static_cast<std::uint8_t>((255 + kStage.g) / 2),
                     static_cast<std::uint8_t>((255 + kStage.b) / 2), 255};
    struct Probe {
        int x, y;
        Color want;
    };
    struct Case {
        const char* name;
        std::optional<Rect> limit, clip;
        Placement picture;
        Color tint;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"over the whole frame", {}, {}, At(90, 160, 180, 320), white, {{2, 2, white}, {177, 317, white}}},
        {"over a little less than the frame", {}, {}, At(90, 160, 178, 318), white, {{0, 0, kStage}, {90, 160, white}}},
        {"over part of it", {}, {}, At(45, 160, 90, 320), white, {{45, 160, white}, {135, 160, kStage}}},
        {"faded over the whole frame", {}, {}, At(90, 160, 180, 320), {255, 255, 255, 128}, {{90, 160, half}}},
        {"over the whole frame in a narrower clip", {}, Rect{0, 0, 90, 320}, At(90, 160, 180, 320), white,
         {{45, 160, white}, {135, 160, kStage}}},
        {"over the whole changed area", Rect{0, 0, 90, 160}, {}, At(45, 80, 90, 160), white,
         {{45, 80, white}, {135, 240, red}}},
        {"over the changed area in part", Rect{0, 0, 90, 160}, {}, At(20, 80, 40, 160), white,
         {{20, 80, white}, {70, 80, kStage}, {135, 240, red}}},
    };
    for (const Case& c : cases) {
        renderer->BeginFrame();
        renderer->FillRect(At(90, 160, 180, 320), red);
        renderer->EndFrame();
        renderer->LimitDrawingTo(c.limit);
        renderer->BeginFrame();
        if (c.clip) renderer->SetClip(c.clip);
        renderer->DrawSprite(Sprite("white"), c.picture, {8, 8}, c.tint);
        renderer->SetClip(std::nullopt);
        renderer->EndFrame();
        renderer->LimitDrawingTo(std::nullopt);
        std::string error;
        ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
        Picture shot(Shot());
        for (const Probe& p : c.probes) EXPECT_TRUE(Near(shot.At(p.x, p.y), p.want)) << c.name << " at " << p.x << "," << p.y;
    }
    // Nothing drawn at all: the stage.
    renderer->BeginFrame();
    renderer->EndFrame();
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    EXPECT_TRUE(Near(Picture(Shot()).At(90, 160), kStage));
}

TEST_F(HeadlessRendererTest, TranslucentBoxesBlendOverWhatIsBeneathInOrderAndInsideTheClip) {
    renderer->BeginFrame();
    renderer->FillRect(At(90, 160, 180, 320), {255, 255, 255, 255});   // white under everything
    renderer->FillRect(At(45, 100, 90, 120), {0, 0, 0, 128});         // a dimming layer, left half
    renderer->DrawSprite(Sprite("white"), At(45, 60, 20, 20), {20, 20}, {255, 0, 0, 255});  // drawn after it
    renderer->SetClip(Rect{90, 0, 90, 320});
    renderer->FillRect(At(90, 260, 180, 40), {0, 0, 255, 64});        // clipped to the right half
    renderer->SetClip(std::nullopt);
    renderer->EndFrame();
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_TRUE(Near(shot.At(45, 100), {127, 127, 127, 255}));  // half of white
    EXPECT_TRUE(Near(shot.At(135, 100), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(shot.At(45, 60), {255, 0, 0, 255})) << "what comes after the box is drawn over it";
    EXPECT_TRUE(Near(shot.At(135, 260), {191, 191, 255, 255}));  // a quarter of blue over white
    EXPECT_TRUE(Near(shot.At(45, 260), {255, 255, 255, 255})) << "outside the clip nothing changes";
}

TEST_F(HeadlessRendererTest, ACappedPlateKeepsItsEndsAtAnyWidthFromOneRaster) {
    // A 40×20 plate: red left end, white middle, blue right end, 10 units each end.
    std::ofstream(Art() / "plate.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
        << R"(<rect x="0" y="0" width="10" height="20" fill="#ff0000"/><rect x="10" y="0" width="20" height="20" fill="#ffffff"/>)"
        << R"(<rect x="30" y="0" width="10" height="20" fill="#0000ff"/></svg>)";
    renderer->BeginFrame();
    const std::uint64_t before = renderer->Stats().spriteRasterisations;
    renderer->DrawSpriteCapped(Sprite("plate"), At(90, 40, 160, 40), {160, 40}, 10, {255, 255, 255, 255});
    renderer->DrawSpriteCapped(Sprite("plate"), At(90, 120, 100, 40), {100, 40}, 10, {255, 255, 255, 255});
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().spriteRasterisations - before, 1u) << "both widths share the raster of the drawn height";
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    // Caps of 20 pixels (10 units at twice the picture's height) at both ends, whatever the width.
    for (const auto& [left, right, y] : {std::tuple{10, 170, 40}, std::tuple{40, 140, 120}}) {
        EXPECT_TRUE(Near(shot.At(left + 10, y), {255, 0, 0, 255})) << left;
        EXPECT_TRUE(Near(shot.At(right - 10, y), {0, 0, 255, 255})) << right;
        EXPECT_TRUE(Near(shot.At((left + right) / 2, y), {255, 255, 255, 255}));
    }
}

TEST_F(HeadlessRendererTest, AFramesSignatureAsksForTheRastersItsCappedPlatesAreDrawnFrom) {
    std::ofstream(Art() / "plate.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
        << R"(<rect width="40" height="20" fill="#ffffff"/></svg>)";
    std::ofstream(Art() / "other.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
        << R"(<rect width="40" height="20" fill="#ff0000"/></svg>)";
    auto draw = [](Renderer& r, Placement plate, Placement other) {
        r.BeginFrame();
        r.DrawSpriteCapped(Sprite("plate"), plate, plate.size, 10, {255, 255, 255, 255});
        r.DrawSpriteCapped(Sprite("other"), other, other.size, 10, {255, 255, 255, 255});
        r.EndFrame();
    };
    // A wide plate (rasterised at its own proportions) and a turned one (whole).
    const Placement plate = At(90, 40, 160, 40), turned = At(90, 120, 100, 40, 30);
    FrameSignature signature(*renderer);
    draw(signature, plate, turned);
    renderer->Prepare(signature.SpritesDrawn());
    const std::uint64_t prepared = renderer->Stats().spriteRasterisations;
    EXPECT_EQ(prepared, 2u);
    draw(*renderer, plate, turned);
    EXPECT_EQ(renderer->Stats().spriteRasterisations, prepared) << "the frame found every raster made";
}

TEST_F(HeadlessRendererTest, RasterisesAnSvgOncePerRasterSizeWhateverSizeItIsDrawnAt) {
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame();
        // An animated scale changes the drawn size, not the raster size.
        renderer->DrawSprite(Sprite("square"), At(60, 60, 40.0f + frame * 10, 40.0f + frame * 10), {40, 40}, {});
        renderer->EndFrame();
    }
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 1u);
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("square"), At(60, 60, 80, 80), {80, 80}, {});  // laid out larger
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 2u);
    // A PNG has one raster at any size.
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("white"), At(60, 60, 20, 20), {20, 20}, {});
    renderer->DrawSprite(Sprite("white"), At(60, 60, 90, 90), {90, 90}, {});
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 3u);
}

// Off screen an opaque picture drawn stretched is stretched once and kept at
// its drawn size: every frame must still look as SDL's own stretch does, a
// tint must still show, and a new size must not reuse the old copy.
TEST_F(HeadlessRendererTest, AStretchedOpaquePictureLooksTheSameOnEveryFrame) {
    std::ofstream(Art() / "gradient.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="40" viewBox="0 0 20 40">)"
        << R"(<defs><linearGradient id="g" x1="0%" y1="0%" x2="100%" y2="100%">)"
        << R"(<stop offset="0%" stop-color="#102080"/><stop offset="100%" stop-color="#e0c040"/></linearGradient></defs>)"
        << R"svg(<rect x="0" y="0" width="20" height="40" fill="url(#g)"/></svg>)svg";
    auto frame = [&](HeadlessRenderer& r, float size, Color tint) {
        r.BeginFrame();
        r.DrawSprite(Sprite("gradient"), At(90, 160, size, size * 2), {20, 40}, tint);
        r.EndFrame();
        std::string error;
        EXPECT_TRUE(r.SavePng(Shot(), error)) << error;
        Picture shot(Shot());
        std::vector<Color> pixels;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) pixels.push_back(shot.At(x, y));
        return pixels;
    };
    auto same = [](const std::vector<Color>& a, const std::vector<Color>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](Color p, Color q) {
            return p.r == q.r && p.g == q.g && p.b == q.b;
        });
    };
    const Color white{255, 255, 255, 255};
    const std::vector<Color> first = frame(*renderer, 90, white);  // stretched by SDL
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(same(frame(*renderer, 90, white), first)) << "frame " << i + 2;
    const std::vector<Color> tinted = frame(*renderer, 90, {255, 0, 0, 255});
    EXPECT_FALSE(same(tinted, first));
    EXPECT_EQ(tinted[160 * kW + 90].g, 0);
    const std::vector<Color> smaller = frame(*renderer, 60, white);
    EXPECT_TRUE(same(frame(*renderer, 60, white), smaller));
    HeadlessRenderer fresh(kW, kH, _data.Path());
    fresh.SetStageColor(kStage);
    EXPECT_TRUE(same(smaller, frame(fresh, 60, white)));
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 1u);
}

TEST_F(HeadlessRendererTest, AnSvgComesOutAtTheSizeItIsAskedFor) {
    auto pixels = renderer->SpritePixels(Sprite("square"), 64, 64);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 64);
    EXPECT_EQ(pixels->height, 64);
    EXPECT_EQ(pixels->At(32, 32), (Color{0x20, 0xC0, 0x40, 255}));
    auto size = renderer->SpriteSize(Sprite("square"));
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (Vec2{40, 40}));
}

TEST_F(HeadlessRendererTest, KnowsEachPicturesOwnSize) {
    WritePng(Art() / "wide.png", 30, 10, {255, 255, 255, 255});
    std::ofstream(Art() / "boxed.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 60">)"
                                       << R"(<rect width="120" height="60" fill="#fff"/></svg>)";
    EXPECT_EQ(renderer->SpriteSize(Sprite("wide")), (Vec2{30, 10}));   // a PNG's pixels
    EXPECT_EQ(renderer->SpriteSize(Sprite("boxed")), (Vec2{120, 60}));  // an SVG's viewBox
    EXPECT_EQ(renderer->SpriteSize(Sprite("broken")), std::nullopt);    // the SVG has none
    EXPECT_EQ(renderer->SpriteSize(Sprite("nothing_here")), std::nullopt);
}

TEST_F(HeadlessRendererTest, MissingAndBrokenPicturesAreMagentaBoxesLoggedOnceByName) {
    struct Case {
        const char* sprite;
        const char* logged;
    };
    const Case cases[] = {
        {"nothing_here", "is missing"},
        {"broken", "refused"},  // SVG that does not parse
        {"empty", "refused"},   // SVG that draws nothing
        {"../outside", "is missing"},  // names never leave the art folder
    };
    for (const Case& c : cases) {
        log::ScopedLogCapture capture;
        for (int frame = 0; frame < 3; ++frame) {
            renderer->BeginFrame();
            renderer->DrawSprite(Sprite(c.sprite), At(90, 160, 40, 40), {40, 40}, {255, 255, 255, 255});
            renderer->EndFrame();
        }
        std::string error;
        ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
        Picture shot(Shot());
        EXPECT_TRUE(Near(shot.At(90, 160), kMissingColor)) << c.sprite;
        EXPECT_EQ(capture.Count(log::Level::Error), 1) << c.sprite;
        EXPECT_TRUE(capture.Contains(log::Level::Error, c.sprite)) << c.sprite;
        EXPECT_TRUE(capture.Contains(log::Level::Error, c.logged)) << c.sprite;
    }
}

TEST_F(HeadlessRendererTest, APngThatDoesNotDecodeIsRefused) {
    std::filesystem::remove(Art() / "broken.svg");  // the SVG would win the name
    log::ScopedLogCapture capture;
    EXPECT_FALSE(renderer->SpritePixels(Sprite("broken"), 16, 16).has_value());
    EXPECT_TRUE(capture.Contains(log::Level::Error, "broken.png"));
    EXPECT_TRUE(capture.Contains(log::Level::Error, "refused"));
}

PixelImage Filled(int w, int h, Color c) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.Set(x, y, c);
    return image;
}

TEST_F(HeadlessRendererTest, CpuPicturesGoThroughStreamingTexturesUploadedOnlyWhenTheirVersionChanges) {
    PixelImage image = Filled(10, 10, {0, 0, 255, 255});
    auto draw = [&](std::uint64_t version) {
        renderer->BeginFrame();
        DrawPixelImage(*renderer, 7, version, image, At(90, 160, 40, 40), {255, 255, 255, 255});
        renderer->EndFrame();
        std::string error;
        EXPECT_TRUE(renderer->SavePng(Shot(), error)) << error;
        Picture shot(Shot());
        return shot.At(90, 160);
    };
    EXPECT_TRUE(Near(draw(1), {0, 0, 255, 255}));
    image = Filled(10, 10, {0, 255, 0, 255});  // same version: the kept texture is drawn
    EXPECT_TRUE(Near(draw(1), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(draw(2), {0, 255, 0, 255}));
    image = Filled(20, 5, {255, 0, 0, 255});  // a new size makes a new texture, whatever the version
    EXPECT_TRUE(Near(draw(2), {255, 0, 0, 255}));
    EXPECT_EQ(renderer->CachedPixelTextures(), 1u);
    EXPECT_EQ(renderer->PixelUploads(), 3u);
}

TEST_F(HeadlessRendererTest, APictureWithTransparentPixelsShowsTheStageThrough) {
    PixelImage image(2, 1);
    image.Set(0, 0, {255, 255, 255, 255});
    image.Set(1, 0, {255, 255, 255, 0});  // fully transparent
    renderer->BeginFrame();
    DrawPixelImage(*renderer, 1, 1, image, At(90, 160, 100, 50), {255, 255, 255, 255});
    renderer->EndFrame();
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_TRUE(Near(shot.At(60, 160), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(shot.At(125, 160), kStage));
}

}  // namespace

namespace {

TEST_F(HeadlessRendererTest, PreparedSpritesAreRasterisedAheadOnceAndDrawnFromTheCache) {
    std::ofstream(Art() / "disc.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                      << R"(<circle cx="20" cy="20" r="20" fill="#c04020"/></svg>)";
    const std::vector<SpriteRequest> frame = {
        {Sprite("square"), 40, 40}, {Sprite("disc"), 30, 30}, {Sprite("square"), 40, 40},  // asked twice
        {Sprite("broken"), 20, 20},                                                         // reported, not cached
        {Sprite("white"), 8, 8},                                                            // a PNG comes as drawn
    };
    renderer->Prepare(frame);
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 2u);
    EXPECT_EQ(renderer->CachedSpriteTextures(), 2u);
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("square"), At(40, 40, 40, 40), {40, 40}, {255, 255, 255, 255});
    renderer->DrawSprite(Sprite("disc"), At(120, 40, 30, 30), {30, 30}, {255, 255, 255, 255});
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 2u) << "both were ready";
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    ASSERT_TRUE(shot.Ok());
    EXPECT_TRUE(Near(shot.At(40, 40), {0x20, 0xC0, 0x40, 255}));
    EXPECT_TRUE(Near(shot.At(120, 40), {0xC0, 0x40, 0x20, 255}));
    // Once cached, nothing is made again; a scene's end lets them all go.
    renderer->Prepare(frame);
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 2u);
    renderer->DropCachedTextures();
    EXPECT_EQ(renderer->CachedSpriteTextures(), 0u);
}

// A plate's other look, foreseen: made in the background after the frame
// (never within one), and kept while it is foreseen, so the switch to it
// makes nothing, however long the first look was shown.
TEST_F(HeadlessRendererTest, AForeseenLookIsMadeInTheBackgroundAndKeptUntilItIsShown) {
    std::ofstream(Art() / "disc.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                      << R"(<circle cx="20" cy="20" r="20" fill="#c04020"/></svg>)";
    for (int frame = 0; frame < 400; ++frame) {  // longer than an unused texture is kept
        renderer->BeginFrame();
        renderer->DrawSprite(Sprite("square"), At(40, 40, 40, 40), {40, 40}, {255, 255, 255, 255});
        renderer->Foresee(Sprite("disc"), {40.4f, 39.6f});  // rounded as a raster size is
        renderer->Foresee(Sprite("square"), {40, 40});      // drawn already: nothing to make
        renderer->EndFrame();
    }
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("disc"), At(40, 40, 40, 40), {40, 40}, {255, 255, 255, 255});
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 2u) << "the disc was made once and kept";
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_TRUE(Near(shot.At(40, 40), {0xC0, 0x40, 0x20, 255}));
    renderer->DropCachedTextures();
    EXPECT_EQ(renderer->CachedSpriteTextures(), 0u);
}

// A scene change keeps what the new scene's first frame draws and what was
// foreseen for it on the last frame; everything else goes at once, and what
// was kept but neither drawn nor foreseen on that first frame goes after it.
TEST_F(HeadlessRendererTest, ASceneChangeKeepsOnlyWhatTheNewSceneDrawsOrWasMadeAheadFor) {
    std::ofstream(Art() / "disc.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                      << R"(<circle cx="20" cy="20" r="20" fill="#c04020"/></svg>)";
    const Color white{255, 255, 255, 255};
    // The old scene: a square and a disc drawn, two looks foreseen (made on a
    // thread of their own, so frames go on until they are in).
    for (int frame = 0; frame < 30 || (renderer->CachedSpriteTextures() < 4 && frame < 3000); ++frame) {
        if (frame >= 30) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        renderer->BeginFrame();
        renderer->DrawSprite(Sprite("square"), At(40, 40, 40, 40), {40, 40}, white);
        renderer->DrawSprite(Sprite("disc"), At(120, 40, 30, 30), {30, 30}, white);
        renderer->Foresee(Sprite("disc"), {60, 60});    // made ahead, and drawn by the new scene
        renderer->Foresee(Sprite("square"), {50, 50});  // made ahead, but the new scene does not draw it
        renderer->EndFrame();
    }
    ASSERT_EQ(renderer->CachedSpriteTextures(), 4u);
    const std::uint64_t made = renderer->Stats().spriteRasterisations;
    renderer->DropCachedTexturesForNewScene({{Sprite("square"), 40, 40}});
    EXPECT_EQ(renderer->CachedSpriteTextures(), 3u) << "the small disc goes at once";
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("square"), At(40, 40, 40, 40), {40, 40}, white);
    renderer->DrawSprite(Sprite("disc"), At(120, 120, 60, 60), {60, 60}, white);
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().spriteRasterisations, made) << "both were kept";
    EXPECT_EQ(renderer->CachedSpriteTextures(), 2u) << "the unused look went after the first frame";
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_TRUE(Near(shot.At(40, 40), {0x20, 0xC0, 0x40, 255}));
    EXPECT_TRUE(Near(shot.At(120, 120), {0xC0, 0x40, 0x20, 255}));
}

// A changed frame drawn area by area is one frame: a picture unused for a
// while is let go after as many frames as ever, not sooner because each
// frame was drawn in two areas.
TEST_F(HeadlessRendererTest, AFrameDrawnInTwoAreasCountsOnce) {
    const Color white{255, 255, 255, 255};
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("square"), At(10, 10, 40, 40), {40, 40}, white);
    renderer->EndFrame();
    const Rect areas[2] = {{0, 0, 20, 20}, {100, 100, 20, 20}};
    for (int frame = 0; frame < 200; ++frame) {  // fewer frames than a picture is kept unused
        for (int pass = 0; pass < 2; ++pass) {
            renderer->DrawingPass(pass, 2);
            renderer->LimitDrawingTo(areas[pass]);
            renderer->BeginFrame();
            renderer->FillRect(At(0, 0, 20, 20), white);
            renderer->EndFrame();
        }
    }
    renderer->DrawingPass(0, 1);
    renderer->LimitDrawingTo(std::nullopt);
    EXPECT_EQ(renderer->CachedSpriteTextures(), 1u) << "200 frames in two areas each are 200 frames";
}

// A picture wholly off the stage (a side panel before it slides in) costs no
// raster; one that reaches onto it by a pixel is made and drawn.
TEST_F(HeadlessRendererTest, APictureOffTheStageIsNotRasterisedUntilItComesOn) {
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("square"), At(-30, 60, 40, 40), {40, 40}, {255, 255, 255, 255});
    renderer->DrawSprite(Sprite("square"), At(60, kH + 25, 40, 40), {40, 40}, {255, 255, 255, 255});
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 0u);
    renderer->BeginFrame();
    renderer->DrawSprite(Sprite("square"), At(-19, 60, 40, 40), {40, 40}, {255, 255, 255, 255});
    renderer->EndFrame();
    EXPECT_EQ(renderer->Stats().spriteRasterisations, 1u);
    std::string error;
    ASSERT_TRUE(renderer->SavePng(Shot(), error)) << error;
    Picture shot(Shot());
    EXPECT_TRUE(Near(shot.At(0, 60), {0x20, 0xC0, 0x40, 255}));
}

}  // namespace
