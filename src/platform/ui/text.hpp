#pragma once
// A label in PT Sans with the game's rich-text tags (rich_text.hpp): wrapped
// to its rect's width, aligned within the rect, optionally shrunk to fit
// (autoSize: the largest size between minSize and maxSize at which the text
// fits the rect without breaking a word). Long text overflows the rect.
//
// The layout and the label's texture are kept while nothing that shapes them
// changes (text, style, size, colour, rect, canvas scale), so an unchanged
// label is not rasterised again from frame to frame; a fade only changes the
// opacity the texture is drawn with.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/render/text_raster.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_interfaces.hpp"
#include "platform/ui/text_anchor.hpp"

namespace platform {

class Text : public Named<Text, Graphic>, public ILayoutElement {
public:
    Text() = default;
    explicit Text(std::string t, float size = 36.0f) : text(std::move(t)), fontSize(size) {}

    std::string text;
    FontStyle fontStyle = FontStyle::Regular;
    float fontSize = 36.0f;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    bool autoSize = false;
    float minSize = 18.0f;
    float maxSize = 72.0f;
    float lineSpacing = 1.0f;

    // The text without tags, as the automation and tests read it.
    std::string PlainText() const;
    // The size used at the last layout (differs from fontSize with autoSize).
    float UsedFontSize() const { return _usedSize; }

    void Draw(const UiDrawContext& context) override;

    // Preferred width: the text on one line (its own lines); preferred
    // height: the wrapped text at the rect's current width.
    void CalculateLayoutInput(int axis) override;
    float MinSize(int axis) const override { return axis == 0 ? 0.0f : -1.0f; }
    float PreferredSize(int axis) const override { return _preferred[axis]; }

    // Lays the label out now for a rect of the given canvas size at a scale
    // (pixels per canvas unit); returns the raster it draws. Kept until an
    // input changes.
    const TextRaster& Layout(Vec2 rectSize, float scale);
    std::uint64_t LayoutVersion() const { return _version; }

private:
    struct Inputs {
        std::string text;
        FontStyle style;
        float fontSize, minSize, maxSize, lineSpacing;
        Color color;
        TextAnchor alignment;
        bool wrap, richText, autoSize;
        float width, height, scale;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs(Vec2 rectSize, float scale) const;
    float Scale() const;

    std::optional<Inputs> _laidOut;
    TextRaster _raster;
    float _blockWidth = 0, _blockHeight = 0;  // pixels
    float _usedSize = 0;
    std::uint64_t _version = 0;
    float _preferred[2] = {0, 0};
    // Measurements for the layout rebuild, kept by their inputs too.
    std::optional<Inputs> _measuredWidthFor, _measuredHeightFor;
};

}  // namespace platform
