#pragma once
// A label laid out into pixels: runs of one style, size and colour, and the
// inline sprites between them, placed in a block of width × height pixels.
// The UI lays it out once; a renderer rasterises it once into a texture.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/color.hpp"
#include "platform/resources/sprite.hpp"

namespace platform {

class FontLibrary;

enum class FontStyle { Regular, Bold };

struct TextRun {
    std::string utf8;
    FontStyle style = FontStyle::Regular;
    int pixelSize = 16;
    Color color{};
    int x = 0, y = 0;  // top-left of the run's glyph box in the block
};

struct TextSprite {
    Sprite sprite;
    int x = 0, y = 0, width = 0, height = 0;
    bool tinted = false;  // takes the colour of the text around it
    Color tint{};
};

struct TextRaster {
    const FontLibrary* fonts = nullptr;
    int width = 0, height = 0;
    std::vector<TextRun> runs;
    std::vector<TextSprite> sprites;
    bool fontMissing = false;  // drawn as a magenta box
};

}  // namespace platform
