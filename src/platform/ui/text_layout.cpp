#include "platform/ui/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/font_library.hpp"
#include "platform/render/sprite_files.hpp"

namespace platform {
namespace {

// One piece that is placed as a whole: a word (or part of one), a space, a
// sprite, or a line break.
struct Atom {
    enum Kind { Word, Space, Sprite_, Break } kind = Word;
    std::string text;
    FontStyle style = FontStyle::Regular;
    int px = 16;
    Color color{};
    Sprite sprite;
    bool tint = false;
    int width = 0;
    int spriteHeight = 0;
};

float SpriteAspect(const std::filesystem::path& dataDir, const Sprite& sprite) {
    static std::map<std::pair<std::filesystem::path, std::string>, float> cache;
    auto key = std::make_pair(dataDir, sprite.Name());
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    float aspect = 1.0f;
    if (auto file = SpriteFiles::Resolve(dataDir, sprite)) {
        if (auto size = SpriteFiles::NaturalSize(*file); size && size->y > 0) aspect = size->x / size->y;
    }
    cache.emplace(key, aspect);
    return aspect;
}

std::size_t Utf8Next(const std::string& s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

struct Line {
    std::vector<Atom> atoms;
    int width = 0;  // without trailing spaces
};

}  // namespace

TextLayoutResult TextLayout::Lay(const FontLibrary& fonts, const std::filesystem::path& dataDir,
                                 const TextLayoutInput& in) {
    TextLayoutResult out;
    out.raster.fonts = &fonts;
    const int basePx = std::max(1, static_cast<int>(std::lround(in.fontSize * in.scale)));

    // 1. Spans into atoms.
    std::vector<Atom> atoms;
    bool missing = false;
    for (const RichSpan& span : in.spans) {
        const float size = span.size ? *span.size * in.scale : in.fontSize * in.scale;
        const int px = std::max(1, static_cast<int>(std::lround(size * span.sizeScale)));
        const FontStyle style = span.bold ? FontStyle::Bold : in.style;
        const Color color = span.color.value_or(in.color);
        if (!fonts.Available(style)) missing = true;
        if (span.IsSprite()) {
            Atom a;
            a.kind = Atom::Sprite_;
            a.sprite = span.sprite;
            a.tint = span.tint;
            a.color = color;
            a.px = px;
            a.style = style;
            a.spriteHeight = std::max(1, fonts.Metrics(style, px).ascent);
            a.width = std::max(1, static_cast<int>(std::lround(a.spriteHeight * SpriteAspect(dataDir, span.sprite))));
            atoms.push_back(std::move(a));
            continue;
        }
        std::size_t i = 0;
        const std::string& t = span.text;
        while (i < t.size()) {
            Atom a;
            a.style = style;
            a.px = px;
            a.color = color;
            if (t[i] == '\n') {
                a.kind = Atom::Break;
                ++i;
            } else if (t[i] == ' ' || t[i] == '\t') {
                a.kind = Atom::Space;
                a.text = " ";
                ++i;
            } else {
                const std::size_t start = i;
                while (i < t.size() && t[i] != ' ' && t[i] != '\t' && t[i] != '\n') ++i;
                a.text = t.substr(start, i - start);
            }
            if (a.kind != Atom::Break) a.width = fonts.MeasureWidth(style, px, a.text);
            atoms.push_back(std::move(a));
        }
    }
    out.raster.fontMissing = missing;

    // 2. Atoms into lines: clusters of words and sprites break only at spaces.
    const int maxW = in.maxWidth > 0 ? static_cast<int>(std::floor(in.maxWidth)) : 0;
    std::vector<Line> lines(1);
    std::vector<Atom> spaces;  // spaces waiting for the next cluster on this line
    std::size_t k = 0;
    auto place = [&](Atom a) {
        Line& line = lines.back();
        for (Atom& s : spaces) {
            line.width += s.width;
            line.atoms.push_back(std::move(s));
        }
        spaces.clear();
        line.width += a.width;
        line.atoms.push_back(std::move(a));
    };
    while (k < atoms.size()) {
        Atom& a = atoms[k];
        if (a.kind == Atom::Break) {
            spaces.clear();
            lines.emplace_back();
            ++k;
            continue;
        }
        if (a.kind == Atom::Space) {
            if (!lines.back().atoms.empty()) spaces.push_back(a);
            ++k;
            continue;
        }
        std::size_t end = k;
        int clusterW = 0;
        while (end < atoms.size() && (atoms[end].kind == Atom::Word || atoms[end].kind == Atom::Sprite_)) {
            clusterW += atoms[end].width;
            ++end;
        }
        int spaceW = 0;
        for (const Atom& s : spaces) spaceW += s.width;
        if (maxW > 0 && !lines.back().atoms.empty() && lines.back().width + spaceW + clusterW > maxW) {
            spaces.clear();
            lines.emplace_back();
        }
        if (maxW > 0 && clusterW > maxW) {
            // Too wide even alone: break it between letters.
            out.brokeWord = true;
            for (std::size_t j = k; j < end; ++j) {
                Atom& piece = atoms[j];
                if (piece.kind == Atom::Sprite_ || lines.back().width + piece.width <= maxW) {
                    if (piece.kind == Atom::Sprite_ && !lines.back().atoms.empty() &&
                        lines.back().width + piece.width > maxW)
                        lines.emplace_back();
                    place(std::move(piece));
                    continue;
                }
                std::size_t from = 0;
                while (from < piece.text.size()) {
                    std::size_t to = Utf8Next(piece.text, from);
                    int w = fonts.MeasureWidth(piece.style, piece.px, piece.text.substr(from, to - from));
                    // Grow the piece while it still fits the line.
                    while (to < piece.text.size()) {
                        const std::size_t next = Utf8Next(piece.text, to);
                        const int nw = fonts.MeasureWidth(piece.style, piece.px, piece.text.substr(from, next - from));
                        if (lines.back().width + nw > maxW) break;
                        to = next;
                        w = nw;
                    }
                    if (!lines.back().atoms.empty() && lines.back().width + w > maxW) {
                        lines.emplace_back();
                        continue;
                    }
                    Atom part = piece;
                    part.text = piece.text.substr(from, to - from);
                    part.width = w;
                    place(std::move(part));
                    from = to;
                }
            }
        } else {
            for (std::size_t j = k; j < end; ++j) place(std::move(atoms[j]));
        }
        k = end;
    }

    // 3. Lines into runs and sprites.
    int y = 0;
    int blockW = 0;
    for (const Line& line : lines) blockW = std::max(blockW, line.width);
    for (const Line& line : lines) {
        int ascent = 0, descent = 0, skip = 0;
        if (line.atoms.empty()) {
            const FontMetrics m = fonts.Metrics(in.style, basePx);
            ascent = m.ascent;
            descent = m.descent;
            skip = m.lineSkip;
        }
        for (const Atom& a : line.atoms) {
            const FontMetrics m = fonts.Metrics(a.style, a.px);
            ascent = std::max(ascent, m.ascent);
            descent = std::max(descent, m.descent);
            skip = std::max(skip, m.lineSkip);
        }
        const int height = std::max(ascent + descent, static_cast<int>(std::lround(skip * in.lineSpacing)));
        int x = static_cast<int>(std::lround((blockW - line.width) * std::clamp(in.align, 0.0f, 1.0f)));
        TextRun* open = nullptr;
        for (const Atom& a : line.atoms) {
            const FontMetrics m = fonts.Metrics(a.style, a.px);
            if (a.kind == Atom::Sprite_) {
                TextSprite s;
                s.sprite = a.sprite;
                s.width = a.width;
                s.height = a.spriteHeight;
                s.x = x;
                s.y = y + ascent - a.spriteHeight + m.descent / 4;
                s.tinted = a.tint;
                s.tint = a.color;
                out.raster.sprites.push_back(std::move(s));
                open = nullptr;
            } else if (open && open->style == a.style && open->pixelSize == a.px && open->color == a.color) {
                open->utf8 += a.text;
            } else {
                TextRun run;
                run.utf8 = a.text;
                run.style = a.style;
                run.pixelSize = a.px;
                run.color = a.color;
                run.x = x;
                run.y = y + ascent - m.ascent;
                out.raster.runs.push_back(std::move(run));
                open = &out.raster.runs.back();
            }
            x += a.width;
        }
        y += height;
    }
    out.lines = static_cast<int>(lines.size());
    out.width = static_cast<float>(blockW);
    out.height = static_cast<float>(y);
    out.raster.width = blockW;
    out.raster.height = y;
    // Trailing spaces were never placed; glyphs may overhang a little.
    if (blockW > 0) out.raster.width = blockW + 2;
    return out;
}

}  // namespace platform
