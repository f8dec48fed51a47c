// Scaled and turned copies drawn straight into a CPU surface: they land where
// the box says, turned the way the screen turns, mirrored when asked, blended
// as SDL's BLEND mode blends, and never outside the clip.

#include "platform/render/software_blit.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

namespace sb = platform::software_blit;

constexpr std::uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF00FF00u, kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBack = 0xFF202020u;

struct Surface {
    Surface(int w, int h, std::uint32_t fill) : width(w), height(h), data(static_cast<std::size_t>(w * h), fill) {}
    sb::Pixels View() { return {data.data(), width, height, width}; }
    sb::ConstPixels ConstView() const { return {data.data(), width, height, width}; }
    std::uint32_t At(int x, int y) const { return data[static_cast<std::size_t>(y * width + x)]; }
    std::uint32_t& At(int x, int y) { return data[static_cast<std::size_t>(y * width + x)]; }
    int width, height;
    std::vector<std::uint32_t> data;
};

// A 4x4 picture: red on its left half, blue on its right, one green pixel at
// the top-left corner.
Surface Picture() {
    Surface p(4, 4, kRed);
    for (int y = 0; y < 4; ++y)
        for (int x = 2; x < 4; ++x) p.At(x, y) = kBlue;
    p.At(0, 0) = kGreen;
    return p;
}

sb::PixelRect Whole(const Surface& s) { return {0, 0, s.width, s.height}; }

TEST(SoftwareBlit, AnUnturnedCopyAtItsOwnSizeIsThePictureItself) {
    const Surface picture = Picture();
    Surface target(8, 8, kBack);
    auto view = target.View();
    sb::Draw(picture.ConstView(), view, {.x = 2, .y = 3, .w = 4, .h = 4}, Whole(target), {});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 3 && y < 7;
            EXPECT_EQ(target.At(x, y), inside ? picture.At(x - 2, y - 3) : kBack) << x << "," << y;
        }
    }
}

TEST(SoftwareBlit, TurnsClockwiseMirrorsAndScales) {
    struct Case {
        const char* name;
        sb::Destination where;
        // Where the picture's green corner and its red and blue halves land in a 16x16 target.
        int greenX, greenY, redX, redY, blueX, blueY;
    };
    const Case cases[] = {
        // Twice the size: the corner pixel covers two by two.
        {"scaled", {.x = 4, .y = 4, .w = 8, .h = 8}, 4, 4, 6, 9, 10, 9},
        // A quarter turn clockwise: the left edge goes to the top, the top-left corner to the top-right.
        {"quarter turn", {.x = 4, .y = 4, .w = 8, .h = 8, .angle = 90}, 11, 4, 8, 5, 8, 10},
        // Mirrored: the left half shows on the right.
        {"mirrored", {.x = 4, .y = 4, .w = 8, .h = 8, .flipX = true}, 11, 4, 10, 9, 5, 9},
        // A half turn: the top-left corner goes to the bottom-right.
        {"half turn", {.x = 4, .y = 4, .w = 8, .h = 8, .angle = 180}, 11, 11, 10, 6, 5, 6},
    };
    const Surface picture = Picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Surface target(16, 16, kBack);
        auto view = target.View();
        sb::Draw(picture.ConstView(), view, c.where, Whole(target), {});
        EXPECT_EQ(target.At(c.greenX, c.greenY), kGreen);
        EXPECT_EQ(target.At(c.redX, c.redY), kRed);
        EXPECT_EQ(target.At(c.blueX, c.blueY), kBlue);
        EXPECT_EQ(target.At(1, 1), kBack) << "outside the box nothing changes";
        EXPECT_EQ(target.At(14, 14), kBack) << "outside the box nothing changes";
    }
}

TEST(SoftwareBlit, TintAndOpacityBlendAsTheBlendModeDoes) {
    const Surface white(2, 2, kWhite);
    Surface target(2, 2, 0xFF000000u);
    auto view = target.View();
    // White tinted to half red, at about half opacity, over black.
    sb::Draw(white.ConstView(), view, {.x = 0, .y = 0, .w = 2, .h = 2}, Whole(target),
             {.r = 128, .g = 0, .b = 255, .a = 128});
    const std::uint32_t p = target.At(1, 1);
    EXPECT_EQ(p >> 24, 0xFFu) << "an opaque target stays opaque";
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 64, 1);
    EXPECT_EQ((p >> 8) & 0xFF, 0u);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 128, 1);

    // A clear picture leaves the target as it was.
    const Surface clear(2, 2, 0x00FFFFFFu);
    Surface untouched(2, 2, kBack);
    auto view2 = untouched.View();
    sb::Draw(clear.ConstView(), view2, {.x = 0, .y = 0, .w = 2, .h = 2}, Whole(untouched), {});
    EXPECT_EQ(untouched.At(0, 0), kBack);
}

TEST(SoftwareBlit, DrawsOnlyInsideTheClipAndTheTarget) {
    const Surface red(4, 4, kRed);
    Surface target(8, 8, kBack);
    auto view = target.View();
    // A box reaching past the target's edges, clipped to its left half.
    sb::Draw(red.ConstView(), view, {.x = -4, .y = -4, .w = 16, .h = 16, .angle = 30}, {0, 0, 4, 8}, {});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(target.At(x, y), x < 4 ? kRed : kBack) << x << "," << y;
    }
    // An empty box or picture draws nothing.
    Surface again(4, 4, kBack);
    auto view3 = again.View();
    sb::Draw(red.ConstView(), view3, {.x = 0, .y = 0, .w = 0, .h = 4}, Whole(again), {});
    sb::Draw({}, view3, {.x = 0, .y = 0, .w = 4, .h = 4}, Whole(again), {});
    for (std::uint32_t p : again.data) EXPECT_EQ(p, kBack);
}

}  // namespace
