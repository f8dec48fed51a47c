// Laying rich text out in pixels with PT Sans: wrapping, line breaks,
// alignment, inline sprites and relative sizes, and a missing font.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/render/font_library.hpp"
#include "platform/ui/text_layout.hpp"
#include "support/test_runtime.hpp"

namespace {

using namespace platform;

const std::filesystem::path kData = SV_TEST_DATA_DIR;

TextLayoutResult Lay(const std::string& text, float maxWidth, float align = 0.0f, float size = 40.0f) {
    TextLayoutInput in;
    in.spans = RichText::Parse(text);
    in.fontSize = size;
    in.maxWidth = maxWidth;
    in.align = align;
    in.color = {10, 20, 30, 255};
    return TextLayout::Lay(FontLibrary::ForDataDir(kData), kData, in);
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The runs grouped into lines by their top edge, left to right.
std::vector<std::string> Lines(const TextRaster& r) {
    std::vector<const TextRun*> runs;
    for (const TextRun& run : r.runs) runs.push_back(&run);
    std::stable_sort(runs.begin(), runs.end(), [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
    std::vector<std::string> lines;
    int y = -1;
    for (const TextRun* run : runs) {
        if (lines.empty() || run->y != y) lines.emplace_back();
        lines.back() += run->utf8;
        y = run->y;
    }
    return lines;
}

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FontLibrary::ForDataDir(kData).Available(FontStyle::Regular)); }
    int Width(const std::string& s, int px = 40) const {
        return FontLibrary::ForDataDir(kData).MeasureWidth(FontStyle::Regular, px, s);
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesKeepingEveryWordWholeAndInOrder) {
    const std::string text = "Какой город был столицей Российской империи дольше всего";
    const float width = static_cast<float>(Width("Какой город был"));
    TextLayoutResult r = Lay(text, width);
    EXPECT_FALSE(r.brokeWord);
    EXPECT_GT(r.lines, 2);
    std::vector<std::string> rejoined;
    for (const std::string& line : Lines(r.raster)) {
        EXPECT_LE(Width(line), width) << line;
        EXPECT_NE(line.front(), ' ') << line;
        for (auto& w : Words(line)) rejoined.push_back(w);
    }
    EXPECT_EQ(rejoined, Words(text));
    EXPECT_EQ(Lines(r.raster).front(), "Какой город был");  // the first line is filled as far as it goes
    EXPECT_LE(r.width, width);
}

TEST_F(TextLayoutTest, WithoutAWidthOnlyLineBreaksStartNewLines) {
    TextLayoutResult one = Lay("одна строка", 0);
    TextLayoutResult two = Lay("первая\nвторая", 0);
    EXPECT_EQ(one.lines, 1);
    EXPECT_EQ(Lines(two.raster), (std::vector<std::string>{"первая", "вторая"}));
    EXPECT_NEAR(two.height, 2 * one.height, 1.0f);
    EXPECT_EQ(Lay("", 0).raster.runs.size(), 0u);
}

TEST_F(TextLayoutTest, BreaksAWordOnlyWhenItCannotFitAlone) {
    const std::string word = "Достопримечательность";
    const float width = static_cast<float>(Width(word)) / 2.0f;
    TextLayoutResult r = Lay(word, width);
    EXPECT_TRUE(r.brokeWord);
    std::string rejoined;
    for (const std::string& line : Lines(r.raster)) {
        EXPECT_LE(Width(line), width) << line;
        rejoined += line;
    }
    EXPECT_EQ(rejoined, word);  // split between letters, nothing lost (UTF-8 kept whole)
}

TEST_F(TextLayoutTest, AlignsEachLineWithinTheBlock) {
    const std::string text = "длинная первая строка\nкоротко";
    const int shortWidth = Width("коротко");
    struct Case {
        float align;
        float expectedOffsetShare;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{0.5f, 0.5f}, Case{1.0f, 1.0f}}) {
        TextLayoutResult r = Lay(text, 0, c.align);
        const TextRun& last = r.raster.runs.back();
        ASSERT_EQ(last.utf8, "коротко");
        EXPECT_NEAR(last.x, (r.width - shortWidth) * c.expectedOffsetShare, 1.0f) << c.align;
    }
}

TEST_F(TextLayoutTest, SizesColoursAndInlineSpritesFollowTheTags) {
    TextLayoutResult r = Lay("Приз <size=50%>мелко</size> <color=#E8B948>100 <sprite name=vantik tint=1></color>", 0);
    ASSERT_GE(r.raster.runs.size(), 3u);
    const auto small = std::find_if(r.raster.runs.begin(), r.raster.runs.end(),
                                    [](const TextRun& run) { return run.utf8 == "мелко"; });
    ASSERT_NE(small, r.raster.runs.end());
    EXPECT_EQ(small->pixelSize, 20);
    EXPECT_EQ(r.raster.runs.front().pixelSize, 40);
    EXPECT_EQ(r.raster.runs.front().color, (Color{10, 20, 30, 255}));  // the label's own colour

    ASSERT_EQ(r.raster.sprites.size(), 1u);
    const TextSprite& coin = r.raster.sprites.front();
    EXPECT_EQ(coin.sprite.Name(), "ui/vantik");
    EXPECT_TRUE(coin.tinted);
    EXPECT_EQ(coin.tint, (Color{0xE8, 0xB9, 0x48, 255}));
    const int ascent = FontLibrary::ForDataDir(kData).Metrics(FontStyle::Regular, 40).ascent;
    EXPECT_EQ(coin.height, ascent);
    EXPECT_EQ(coin.width, ascent);  // the vantik is square
    // It sits after the text before it, inside the block.
    const TextRun& before = r.raster.runs.back();
    EXPECT_GE(coin.x, before.x + Width(before.utf8) - 1);
    EXPECT_LE(coin.x + coin.width, r.raster.width);
}

TEST_F(TextLayoutTest, ASpriteWrapsWithTheWordItIsGluedTo) {
    // "100<sprite>" is one cluster: it moves to the next line as a whole.
    const float width = static_cast<float>(Width("Приз: 100"));
    TextLayoutResult r = Lay("Приз: 100<sprite name=vantik>", width);
    ASSERT_EQ(r.raster.sprites.size(), 1u);
    const auto hundred = std::find_if(r.raster.runs.begin(), r.raster.runs.end(),
                                      [](const TextRun& run) { return run.utf8.find("100") != std::string::npos; });
    ASSERT_NE(hundred, r.raster.runs.end());
    EXPECT_GT(hundred->y, 0);
    EXPECT_EQ(r.raster.sprites.front().x, hundred->x + Width("100"));
}

TEST(FontLibraryWidths, AWidthMeasuredOnceIsGivenOnlyForItsOwnStyleSizeAndLetters) {
    // The library remembers widths: interleaved measurements of look-alike
    // keys (a size's digits running into the letters, a style, a prefix of a
    // word) each give what a library that never measured before gives.
    struct Case {
        FontStyle style;
        int px;
        std::string word;
    };
    const std::vector<Case> cases = {{FontStyle::Regular, 12, "Вантор"}, {FontStyle::Regular, 1, "2Вантор"},
                                     {FontStyle::Bold, 12, "Вантор"},    {FontStyle::Regular, 120, "Вантор"},
                                     {FontStyle::Regular, 12, "Ванто"},  {FontStyle::Regular, 12, "Вантор"}};
    FontLibrary& shared = FontLibrary::ForDataDir(kData);
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            FontLibrary fresh(kData);
            EXPECT_EQ(shared.MeasureWidth(c.style, c.px, c.word), fresh.MeasureWidth(c.style, c.px, c.word))
                << c.word << " at " << c.px << " px";
        }
    }
    EXPECT_LT(shared.MeasureWidth(FontStyle::Regular, 12, "Вантор"), shared.MeasureWidth(FontStyle::Regular, 120, "Вантор"));
}

TEST(TextLayoutWithoutFonts, MeasuresRoughlyFlagsTheLabelAndLogsTheFileOnce) {
    testing_support::TempDir empty;
    log::ScopedLogCapture capture;
    FontLibrary fonts(empty.Path());
    TextLayoutInput in;
    in.spans = RichText::Parse("Привет, мир");
    in.fontSize = 40;
    TextLayoutResult r = TextLayout::Lay(fonts, empty.Path(), in);
    TextLayout::Lay(fonts, empty.Path(), in);
    EXPECT_TRUE(r.raster.fontMissing);
    EXPECT_GT(r.width, 0);  // layout still has sizes to work with
    EXPECT_GT(r.height, 0);
    EXPECT_EQ(capture.Count(log::Level::Error), 1);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "PTS55F.ttf"));
}

}  // namespace

namespace {

// A style keeps a few faces open and sets the oldest to a new size: a size
// measures and sets the same whichever face serves it and whatever came before.
TEST(FontLibraryFaces, ASizeMeasuresTheSameAfterItsFaceServedOtherSizes) {
    FontLibrary fonts(kData);
    const std::string text = "Классика викторины: 1 000 000 вантиков";
    struct Seen {
        int width;
        FontMetrics metrics;
    };
    std::vector<Seen> first;
    std::vector<int> sizes;
    for (int px = 12; px <= 60; px += 4) sizes.push_back(px);  // more sizes than faces
    for (int px : sizes) first.push_back({fonts.MeasureWidth(FontStyle::Bold, px, text), fonts.Metrics(FontStyle::Bold, px)});
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_GT(first[i].width, first[i - 1].width) << sizes[i];
    for (std::size_t k = sizes.size(); k-- > 0;) {
        SCOPED_TRACE(sizes[k]);
        EXPECT_EQ(fonts.MeasureWidth(FontStyle::Bold, sizes[k], text), first[k].width);
        const FontMetrics m = fonts.Metrics(FontStyle::Bold, sizes[k]);
        EXPECT_EQ(m.ascent, first[k].metrics.ascent);
        EXPECT_EQ(m.lineSkip, first[k].metrics.lineSkip);
    }
}

}  // namespace
