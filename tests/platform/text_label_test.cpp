// Labels on a canvas drawn by the off-screen renderer: an unchanged label
// keeps its texture, a label built again with the same letters reuses it
// (and one in another colour does not), auto-fit picks the largest size that
// fits, and a label without its font is a magenta box.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/log/log.hpp"
#include "platform/render/headless/headless_renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace {

using namespace platform;
using testing_support::TestRuntime;
using testing_support::TestRuntimeOptions;

// A portrait canvas drawn every frame into a 270x480 surface (a quarter scale).
class LabelScene {
    TestRuntime _env;  // made first, gone last

public:
    explicit LabelScene(std::filesystem::path dataDir = {}) : _env(Options(std::move(dataDir))) {
        renderer = std::make_unique<HeadlessRenderer>(270, 480, _env.Runtime().DataDir());
        ui = std::make_unique<UiSystem>(_env.Runtime(), renderer.get(), UiSystem::Options{.drawEveryFrame = true});
        canvasObject = &_env.World().CreateObject("Canvas");
        canvasObject->AddComponent<Canvas>();
    }
    Text& AddLabel(const std::string& text, Vec2 size) {
        SceneObject& o = canvasObject->CreateChild("Label");
        o.Transform().sizeDelta = size;
        return o.AddComponent<Text>(text, 40.0f);
    }
    std::uint64_t TextRasterisations() const { return renderer->Stats().textRasterisations; }
    void RunFrames(int n) { _env.RunFrames(n); }

    std::unique_ptr<HeadlessRenderer> renderer;
    std::unique_ptr<UiSystem> ui;
    SceneObject* canvasObject = nullptr;

private:
    static TestRuntimeOptions Options(std::filesystem::path dataDir) {
        TestRuntimeOptions o;
        o.dataDir = std::move(dataDir);
        return o;
    }
};

TEST(TextLabel, AnUnchangedLabelIsRasterisedOnceAcrossFrames) {
    LabelScene scene;
    Text& label = scene.AddLabel("Вопрос за 1 000 000 <sprite name=vantik tint=1>", {900, 200});
    auto& group = label.Object().AddComponent<CanvasGroup>();
    scene.RunFrames(10);
    EXPECT_EQ(scene.TextRasterisations(), 1u);

    // What only moves or fades the texture leaves it alone.
    label.Object().Transform().anchoredPosition = {30, -120};
    label.Object().Transform().localScale = {0.8f, 0.8f};
    group.alpha = 0.4f;
    scene.RunFrames(5);
    EXPECT_EQ(scene.TextRasterisations(), 1u);

    // What changes the letters makes a new one, once.
    label.text = "Другой вопрос";
    scene.RunFrames(5);
    EXPECT_EQ(scene.TextRasterisations(), 2u);
    label.color = Color{232, 185, 72, 255};
    scene.RunFrames(5);
    EXPECT_EQ(scene.TextRasterisations(), 3u);
    label.Object().Transform().sizeDelta = {200, 200};  // a narrower width wraps it anew
    scene.RunFrames(5);
    EXPECT_EQ(scene.TextRasterisations(), 4u);
    EXPECT_EQ(scene.renderer->CachedTextTextures(), 1u);
}

TEST(TextLabel, AutoFitTakesTheLargestSizeThatFitsWithoutBreakingAWord) {
    LabelScene scene;
    const Vec2 plate{480, 120};
    struct Case {
        const char* answer;
        bool shrinks;
    };
    const Case cases[] = {
        {"Пушкин", false},
        {"Общество любителей российской словесности при Московском университете", true},
        {"Императорская Санкт-Петербургская академия наук, художеств и ремёсел", true},
    };
    for (const Case& c : cases) {
        Text& label = scene.AddLabel(c.answer, plate);
        label.autoSize = true;
        label.minSize = 18;
        label.maxSize = 48;
        label.Layout(plate, 1.0f);
        const float used = label.UsedFontSize();
        EXPECT_GE(used, 18.0f) << c.answer;
        EXPECT_LE(used, 48.0f) << c.answer;
        EXPECT_EQ(used < 48.0f, c.shrinks) << c.answer << " at " << used;
        const TextRaster& at = label.Layout(plate, 1.0f);
        EXPECT_LE(at.height, plate.y) << c.answer;
        if (c.shrinks) {
            // One size larger would not fit.
            Text& larger = scene.AddLabel(c.answer, plate);
            larger.fontSize = used + 1;
            const TextRaster& r = larger.Layout(plate, 1.0f);
            EXPECT_GT(r.height, plate.y) << c.answer;
        }
    }
}

// The brightest red found in the frame (the stage itself is dark navy).
int BrightestRed(HeadlessRenderer& renderer, const std::filesystem::path& file) {
    std::string error;
    if (!renderer.SavePng(file, error)) return -1;
    SDL_Surface* raw = IMG_Load(file.c_str());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    int best = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            best = std::max(best, static_cast<int>((static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 16) & 0xFF));
    SDL_FreeSurface(s);
    return best;
}

TEST(TextLabel, ATranslucentColourTagDrawsTranslucentLetters) {
    testing_support::TempDir out;
    struct Case {
        const char* text;
        int lo, hi;  // the brightest red of the letters over the navy stage
    };
    const Case cases[] = {
        {"<color=#FFFFFF>ЖЖЖ</color>", 240, 255},
        {"<color=#FFFFFF80>ЖЖЖ</color>", 120, 150},
        {"<color=#FFFFFF00>ЖЖЖ</color>", 0, 20},
    };
    for (const Case& c : cases) {
        LabelScene scene;
        scene.AddLabel(c.text, {1000, 400}).fontSize = 200;
        scene.RunFrames(1);
        const int red = BrightestRed(*scene.renderer, out.Path() / "shot.png");
        EXPECT_GE(red, c.lo) << c.text;
        EXPECT_LE(red, c.hi) << c.text;
    }
}

TEST(TextLabel, ALabelBuiltAgainReusesItsTextureButAnotherColourIsRasterisedAnew) {
    testing_support::TempDir out;
    const Color white{255, 255, 255, 255}, blue{40, 90, 255, 255};
    LabelScene scene;
    auto add = [&scene, white] {
        Text& label = scene.AddLabel("ЖЖЖ", {1000, 400});
        label.fontSize = 200;
        label.color = white;
        return &label;
    };
    Text* first = add();
    scene.RunFrames(2);
    ASSERT_EQ(scene.TextRasterisations(), 1u);

    // A dialog built again brings new label objects with the same letters.
    SceneObject::Destroy(first->Object());
    Text* again = add();
    Text* twin = add();
    scene.RunFrames(2);
    EXPECT_EQ(scene.TextRasterisations(), 1u);
    EXPECT_EQ(scene.renderer->CachedTextTextures(), 1u);

    // Recoloured in place, a label shows its new colour, never the kept one.
    SceneObject::Destroy(again->Object());
    twin->color = blue;
    scene.RunFrames(2);
    EXPECT_EQ(scene.TextRasterisations(), 2u);
    EXPECT_LT(BrightestRed(*scene.renderer, out.Path() / "blue.png"), 80);
    twin->color = white;
    scene.RunFrames(2);
    EXPECT_EQ(scene.TextRasterisations(), 2u);  // the white letters are still kept
    EXPECT_GE(BrightestRed(*scene.renderer, out.Path() / "white.png"), 240);
}

TEST(TextLabel, AnswersItsTextWithoutTags) {
    LabelScene scene;
    Text& label = scene.AddLabel("<color=#E8B948>1 000</color> <sprite name=vantik tint=1>", {400, 100});
    EXPECT_EQ(label.PlainText(), "1 000 ");
    label.richText = false;
    EXPECT_EQ(label.PlainText(), "<color=#E8B948>1 000</color> <sprite name=vantik tint=1>");
}

TEST(TextLabel, WithoutTheFontALabelIsAMagentaBoxAndOneLogLine) {
    testing_support::TempDir noFonts;
    log::ScopedLogCapture capture;
    LabelScene scene(noFonts.Path());
    scene.AddLabel("Нет шрифта", {800, 200}).alignment = TextAnchor::MiddleCenter;
    scene.RunFrames(3);
    const auto shot = noFonts.Path() / "shot.png";
    std::string error;
    ASSERT_TRUE(scene.renderer->SavePng(shot, error)) << error;
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    // The label's text block sits in the middle of the canvas.
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[240 * (s->pitch / 4) + 135];
    SDL_FreeSurface(s);
    EXPECT_EQ(p & 0x00FFFFFFu, 0x00FF00FFu);
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "PTS55F.ttf"));
}

}  // namespace
