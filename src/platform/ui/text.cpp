#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/render/font_library.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/text_layout.hpp"

namespace platform {
namespace {

const std::filesystem::path& DataDir() {
    static const std::filesystem::path none;
    return Runtime::HasCurrent() ? Runtime::Current().DataDir() : none;
}

TextLayoutResult LayOnce(const std::string& text, bool rich, FontStyle style, float size, float scale, Color color,
                         float maxWidth, float align, float lineSpacing) {
    TextLayoutInput in;
    if (rich) {
        in.spans = RichText::Parse(text);
    } else {
        RichSpan plain;
        plain.text = text;
        in.spans.push_back(std::move(plain));
    }
    in.style = style;
    in.fontSize = size;
    in.scale = scale;
    in.color = color;
    in.maxWidth = maxWidth;
    in.align = align;
    in.lineSpacing = lineSpacing;
    return TextLayout::Lay(FontLibrary::ForDataDir(DataDir()), DataDir(), in);
}

}  // namespace

std::string Text::PlainText() const { return richText ? RichText::PlainText(text) : text; }

float Text::Scale() const {
    if (const Canvas* c = RectGeometry::CanvasOf(Object())) return c->ScaleFactor();
    return 1.0f;
}

Text::Inputs Text::CurrentInputs(Vec2 rectSize, float scale) const {
    // A control's tint colours the letters themselves (baked into the texture).
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    const Color baked{mul(color.r, transitionTint.r), mul(color.g, transitionTint.g), mul(color.b, transitionTint.b),
                      color.a};
    return {text,       fontStyle, fontSize, minSize, maxSize,  lineSpacing, baked,   alignment,
            wrap,       richText,  autoSize, rectSize.x, rectSize.y, scale};
}

const TextRaster& Text::Layout(Vec2 rectSize, float scale) {
    Inputs in = CurrentInputs(rectSize, scale);
    if (_laidOut && *_laidOut == in) return _raster;
    const float align = AnchorColumn(alignment);
    const float maxWidth = wrap ? rectSize.x * scale : 0.0f;
    const Color color = in.color;
    float size = fontSize;
    TextLayoutResult result;
    if (autoSize) {
        // The largest whole size that fits; the smallest when none does.
        int lo = static_cast<int>(std::floor(std::min(minSize, maxSize)));
        int hi = static_cast<int>(std::floor(std::max(minSize, maxSize)));
        lo = std::max(lo, 1);
        hi = std::max(hi, lo);
        auto fits = [&](const TextLayoutResult& r) {
            return !r.brokeWord && r.height <= rectSize.y * scale + 0.5f && r.width <= rectSize.x * scale + 0.5f;
        };
        int best = lo;
        TextLayoutResult bestResult;
        bool haveBest = false;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            TextLayoutResult r = LayOnce(text, richText, fontStyle, static_cast<float>(mid), scale, color, maxWidth, align,
                                         lineSpacing);
            if (fits(r)) {
                best = mid;
                bestResult = std::move(r);
                haveBest = true;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
        result = haveBest ? std::move(bestResult)
                          : LayOnce(text, richText, fontStyle, size, scale, color, maxWidth, align, lineSpacing);
    } else {
        result = LayOnce(text, richText, fontStyle, size, scale, color, maxWidth, align, lineSpacing);
    }
    _raster = std::move(result.raster);
    _blockWidth = result.width;
    _blockHeight = result.height;
    _usedSize = size;
    _laidOut = std::move(in);
    ++_version;
    return _raster;
}

void Text::Draw(const UiDrawContext& ctx) {
    const Color c = FinalColor(ctx.alpha);
    if (c.a == 0) return;
    const float scale = ctx.canvasScale;
    const TextRaster& raster = Layout(ctx.rect.Size(), scale);
    if (raster.width <= 0 || raster.height <= 0) return;
    // The block in the rect (own space, y up), by the alignment.
    const float bw = static_cast<float>(raster.width) / scale, bh = static_cast<float>(raster.height) / scale;
    const Rect& r = ctx.rect;
    const float col = AnchorColumn(alignment), row = AnchorRow(alignment);
    const float x = r.x + (r.width - bw) * col;
    const float y = r.yMax() - bh - (r.height - bh) * row;
    // Label colours are baked into the texture; the groups' and the look's
    // opacity is applied when drawing.
    const float alpha = ctx.alpha * static_cast<float>(transitionTint.a) / 255.0f;
    ctx.renderer.DrawText(static_cast<std::uint64_t>(Handle().index) << 32 | Handle().generation, _version, raster,
                          PlacementOf(ctx.toPixels, Rect{x, y, bw, bh}),
                          static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f)));
}

void Text::CalculateLayoutInput(int axis) {
    const float scale = Scale();
    const Vec2 size = RectGeometry::Size(Object());
    if (axis == 0) {
        Inputs in = CurrentInputs({0, 0}, scale);
        if (_measuredWidthFor && *_measuredWidthFor == in) return;
        const float s = autoSize ? maxSize : fontSize;
        _preferred[0] = LayOnce(text, richText, fontStyle, s, scale, color, 0, 0, lineSpacing).width / scale;
        _measuredWidthFor = std::move(in);
        return;
    }
    Inputs in = CurrentInputs({size.x, 0}, scale);
    if (_measuredHeightFor && *_measuredHeightFor == in) return;
    const float s = autoSize ? maxSize : fontSize;
    const float maxWidth = wrap ? size.x * scale : 0.0f;
    _preferred[1] = LayOnce(text, richText, fontStyle, s, scale, color, maxWidth, 0, lineSpacing).height / scale;
    _measuredHeightFor = std::move(in);
}

}  // namespace platform
