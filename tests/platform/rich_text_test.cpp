// The rich-text tags of the game's labels, parsed into styled spans.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/rich_text.hpp"

namespace {

using platform::Color;
using platform::RichSpan;
using platform::RichText;

// A span written short: text (or "[sprite]"), colour, relative size, absolute size, bold, tint.
struct Want {
    std::string text;
    std::optional<Color> color{};
    float scale = 1.0f;
    std::optional<float> size{};
    bool bold = false;
    std::string sprite{};
    bool tint = false;
};

void ExpectSpans(const std::string& source, const std::vector<Want>& want) {
    const std::vector<RichSpan> got = RichText::Parse(source);
    ASSERT_EQ(got.size(), want.size()) << source;
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(source + " span " + std::to_string(i));
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].color, want[i].color);
        EXPECT_FLOAT_EQ(got[i].sizeScale, want[i].scale);
        EXPECT_EQ(got[i].size, want[i].size);
        EXPECT_EQ(got[i].bold, want[i].bold);
        EXPECT_EQ(got[i].sprite.Name(), want[i].sprite);
        EXPECT_EQ(got[i].tint, want[i].tint);
    }
}

constexpr Color kGold{0xE8, 0xB9, 0x48, 255};

TEST(RichText, ParsesTheGamesTags) {
    // Money on the prize list: the sum and the vantik painted like the text.
    ExpectSpans("1 000 000 <sprite name=vantik tint=1>",
                {{"1 000 000 "}, {"", {}, 1.0f, {}, false, "ui/vantik", true}});
    // The sponsor's offer and the friend's chat colour a phrase.
    ExpectSpans("Ответ: <color=#E8B948>Пушкин</color>!", {{"Ответ: "}, {"Пушкин", kGold}, {"!"}});
    // Smaller fine print inside a line.
    ExpectSpans("Итого <size=70%>за игру</size>", {{"Итого "}, {"за игру", {}, 0.7f}});
    // Nesting: colour and size stack and unwind in order.
    ExpectSpans("<color=#E8B948>a<size=50%>b</size>c</color>d",
                {{"a", kGold}, {"b", kGold, 0.5f}, {"c", kGold}, {"d"}});
    ExpectSpans("<size=200%><size=50%>x</size></size>", {{"x", {}, 1.0f}});
    // An absolute size in canvas units, and bold.
    ExpectSpans("<size=40>big</size> <b>bold</b>", {{"big", {}, 1.0f, 40.0f}, {" "}, {"bold", {}, 1.0f, {}, true}});
    // A sprite inside a colour takes that colour for its tint.
    ExpectSpans("<color=red><sprite name=\"vantik\" tint=1></color>",
                {{"", Color{255, 0, 0, 255}, 1.0f, {}, false, "ui/vantik", true}});
    // The money labels' suffix: attributes in either order, a size around the sprite.
    ExpectSpans(" <size=83%><sprite tint=1 name=\"vantik_white_hr\">",
                {{" "}, {"", {}, 0.83f, {}, false, "ui/vantik_white_hr", true}});
    // Another sprite set by name.
    ExpectSpans("<sprite=\"friends\" name=professor>", {{"", {}, 1.0f, {}, false, "friends/professor", false}});
    // Without tint=1 it keeps its own colours; a path names any sprite.
    ExpectSpans("<sprite name=friends/professor/>", {{"", {}, 1.0f, {}, false, "friends/professor", false}});
}

TEST(RichText, ShowsWhatIsNotATagAsWritten) {
    const std::pair<const char*, const char*> cases[] = {
        {"a < b > c", "a < b > c"},                  // comparison signs
        {"<i>курсив</i>", "<i>курсив</i>"},          // a tag the game does not use
        {"</color>лишний", "</color>лишний"},        // a close with nothing open
        {"<color=#GGHHII>x</color>", "<color=#GGHHII>x</color>"},  // not a colour: neither tag takes effect
        {"<size=-5%>x</size>", "<size=-5%>x</size>"},
        {"<sprite tint=1>", "<sprite tint=1>"},      // a sprite without a name
        {"<color=red>не закрыт", "не закрыт"},       // an unclosed tag runs to the end
        {"3 <", "3 <"},
        {"", ""},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(RichText::PlainText(source), plain) << source;
}

TEST(RichText, PlainTextDropsTagsAndSprites) {
    EXPECT_EQ(RichText::PlainText("<color=#fff>1 000</color> <sprite name=vantik tint=1>"), "1 000 ");
    EXPECT_EQ(RichText::PlainText("<b><size=80%>Шаг</size> 3</b>"), "Шаг 3");
}

TEST(RichText, ReadsColoursInEveryFormTheTagsUse) {
    const std::pair<const char*, std::optional<Color>> cases[] = {
        {"#E8B948", kGold},
        {"#e8b948", kGold},
        {"#FFFFFF80", Color{255, 255, 255, 128}},
        {"#f00", Color{255, 0, 0, 255}},
        {"\"#00ff00\"", Color{0, 255, 0, 255}},
        {"white", Color{255, 255, 255, 255}},
        {"WHITE", Color{255, 255, 255, 255}},
        {"#12345", std::nullopt},
        {"#", std::nullopt},
        {"chartreuse", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(RichText::ParseColor(text), want) << text;
}

TEST(RichText, TagNamesAreCaseBlind) {
    ExpectSpans("<COLOR=#E8B948>x</Color>", {{"x", kGold}});
    ExpectSpans("<Sprite Name=vantik Tint=1>", {{"", {}, 1.0f, {}, false, "ui/vantik", true}});
}

}  // namespace
