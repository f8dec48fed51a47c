#pragma once
// Lays rich-text spans out in pixels: words wrapped at spaces (a word wider
// than the line is broken between letters), explicit line breaks, lines
// aligned left, centre or right, inline sprites as tall as the letters.

#include <filesystem>
#include <vector>

#include "platform/render/text_raster.hpp"
#include "platform/ui/rich_text.hpp"

namespace platform {

class FontLibrary;

struct TextLayoutInput {
    std::vector<RichSpan> spans;
    FontStyle style = FontStyle::Regular;
    float fontSize = 36.0f;  // canvas units
    float scale = 1.0f;      // output pixels per canvas unit
    Color color{};
    float maxWidth = 0.0f;   // pixels; 0 or less: no wrapping
    float align = 0.0f;      // 0 left, 0.5 centre, 1 right
    float lineSpacing = 1.0f;
};

struct TextLayoutResult {
    TextRaster raster;
    float width = 0;    // pixels: the widest line
    float height = 0;   // pixels: all lines
    bool brokeWord = false;  // a word had to be split to fit the width
    int lines = 0;
};

class TextLayout {
public:
    static TextLayoutResult Lay(const FontLibrary& fonts, const std::filesystem::path& dataDir,
                                const TextLayoutInput& input);
};

}  // namespace platform
