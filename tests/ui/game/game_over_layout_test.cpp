// The game-over view's fullest state lays out on screen in both orientations:
// the top prize, the longest quote and author the content allows, play again
// with the trial games left and the exit, all inside the panel, the panel on
// screen and clear of the wallet; its face covers it from one raster size
// whatever the quote makes its height.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/common/money_format.hpp"
#include "ui/game/game_over_stage.hpp"
#include "ui/game/stretched_face.hpp"

namespace game_ui_test {
namespace {

using platform::Rect;
using platform::RectGeometry;

// 160 characters, the most a quote may have.
const std::string kLongestQuote =
    "О сколько нам открытий чудных готовят просвещенья дух, и опыт, сын ошибок трудных, и гений, парадоксов друг, "
    "и случай, бог изобретатель. Так писал великий поэт.";

bool Covers(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f && std::abs(a.xMax() - b.xMax()) < 0.5f &&
           std::abs(a.yMax() - b.yMax()) < 0.5f;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

std::size_t Characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

TEST(GameOverLayout, TheFullestStateFitsTheScreenInBothOrientations) {
    ASSERT_EQ(Characters(kLongestQuote), 160u);
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        GameOverStage stage({.collection = 1, .trials = 3, .money = 999'999'999, .landscape = landscape});
        platform::UiSystem ui(stage.Runtime(), nullptr);
        stage.TakeTheMoney();
        ASSERT_TRUE(stage.Shown("GameCollectionTryingAttemptsElement"));
        stage.Find("PrizeText").GetComponent<platform::Text>()->text = sv::FormatPrize(1'000'000);
        stage.Find("QouteText").GetComponent<platform::Text>()->text = kLongestQuote;
        stage.Find("QuoteAuthorText").GetComponent<platform::Text>()->text = "Илья Ильф и Евгений Петров";
        ui.Refresh();

        const Rect screen{0, 0, landscape ? 1920.0f : 1080.0f, landscape ? 1080.0f : 1920.0f};
        const Rect panel = RectGeometry::CanvasRect(stage.Find("Panel"));
        EXPECT_TRUE(Inside(panel, screen)) << "the panel spans " << panel.y << " to " << panel.yMax();
        EXPECT_TRUE(panel.Intersect(RectGeometry::CanvasRect(stage.Find("MoneyPanel"))).Empty());
        for (const char* name : {"Heading", "PrizeText", "QouteText", "QuoteAuthorText", "TryAgainButton",
                                 "GameCollectionTryingAttemptsElement", "ExitToMenuButton"}) {
            EXPECT_TRUE(Inside(RectGeometry::CanvasRect(stage.Find(name)), panel)) << name;
        }
        // Each label is given the height its wrapped text asks for.
        for (const char* name : {"QouteText", "QuoteAuthorText"}) {
            auto* text = stage.Find(name).GetComponent<platform::Text>();
            EXPECT_GE(RectGeometry::Size(text->Object()).y + 0.5f, text->PreferredSize(1)) << name;
        }

        // The face covers the panel at its longest and at its shortest, laid
        // out at one size (so rasterised once) and scaled to the panel.
        platform::SceneObject& face = stage.Find("PanelFace");
        const sv::StretchedFace* stretched = face.GetComponent<sv::StretchedFace>();
        ASSERT_NE(stretched, nullptr);
        const float designHeight = stretched->DesignHeight();
        EXPECT_TRUE(Covers(RectGeometry::CanvasRect(face), panel));
        EXPECT_FLOAT_EQ(RectGeometry::Size(face).y, designHeight);
        stage.Find("QouteText").GetComponent<platform::Text>()->text = "Коротко.";
        ui.Refresh();
        const Rect shorter = RectGeometry::CanvasRect(stage.Find("Panel"));
        EXPECT_LT(shorter.height, panel.height - 1.0f);
        EXPECT_TRUE(Covers(RectGeometry::CanvasRect(face), shorter));
        EXPECT_FLOAT_EQ(RectGeometry::Size(face).y, designHeight);
    }
}

}  // namespace
}  // namespace game_ui_test
