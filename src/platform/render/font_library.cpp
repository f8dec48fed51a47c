#include "platform/render/font_library.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/log/log.hpp"

namespace platform {

struct FontLibrary::Font {
    TTF_Font* font = nullptr;
    int size = 0;
    std::uint64_t lastUse = 0;
    ~Font() {
        if (font) TTF_CloseFont(font);
    }
};

namespace {

// Faces kept open per style (the sizes a screen uses most stay set).
constexpr std::size_t kFacesPerStyle = 4;

bool EnsureTtf() {
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        log::Error(std::string("cannot start the font engine: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

std::size_t CodepointCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char ch : s) {
        if ((ch & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

FontLibrary::~FontLibrary() = default;

FontLibrary& FontLibrary::ForDataDir(const std::filesystem::path& dataDir) {
    static std::map<std::filesystem::path, std::unique_ptr<FontLibrary>> libraries;
    auto& slot = libraries[dataDir];
    if (!slot) slot = std::make_unique<FontLibrary>(dataDir);
    return *slot;
}

std::string_view FontLibrary::FileName(FontStyle style) {
    return style == FontStyle::Bold ? "fonts/PTS75F.ttf" : "fonts/PTS55F.ttf";
}

FontLibrary::Font* FontLibrary::Get(FontStyle style, int pixelSize) const {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const int s = static_cast<int>(style);
    if (_missing.count(s)) return nullptr;
    auto& faces = _faces[s];
    for (auto& f : faces) {
        if (f->size == pixelSize) {
            f->lastUse = ++_uses;
            return f.get();
        }
    }
    if (faces.size() >= kFacesPerStyle) {
        auto oldest = std::min_element(faces.begin(), faces.end(),
                                       [](const auto& a, const auto& b) { return a->lastUse < b->lastUse; });
        Font& f = **oldest;
        if (TTF_SetFontSize(f.font, pixelSize) == 0) {
            f.size = pixelSize;
            f.lastUse = ++_uses;
            return &f;
        }
        log::Error("cannot set the font " + std::string(FileName(style)) + " to size " + std::to_string(pixelSize) +
                   ": " + TTF_GetError());
        faces.erase(oldest);  // its size is unknown now; a new face takes its place
    }
    if (!EnsureTtf()) {
        _missing.insert(s);
        return nullptr;
    }
    const std::filesystem::path file = _dataDir / FileName(style);
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        log::Error("cannot open the font " + std::string(FileName(style)) + ": " + TTF_GetError());
        _missing.insert(s);
        return nullptr;
    }
    auto holder = std::make_unique<Font>();
    holder->font = font;
    holder->size = pixelSize;
    holder->lastUse = ++_uses;
    Font* raw = holder.get();
    faces.push_back(std::move(holder));
    return raw;
}

bool FontLibrary::Available(FontStyle style) const { return Get(style, 16) != nullptr; }

FontMetrics FontLibrary::Metrics(FontStyle style, int pixelSize) const {
    if (Font* f = Get(style, pixelSize)) {
        return {TTF_FontAscent(f->font), -TTF_FontDescent(f->font), TTF_FontLineSkip(f->font)};
    }
    // Rough figures of a sans face, so layout still works without the file.
    return {pixelSize * 4 / 5, pixelSize / 5, pixelSize * 6 / 5};
}

int FontLibrary::MeasureWidth(FontStyle style, int pixelSize, std::string_view utf8) const {
    if (utf8.empty()) return 0;
    constexpr std::size_t kMaxWidths = 1u << 16;
    std::string key;
    key.reserve(utf8.size() + 8);
    key += static_cast<char>('0' + static_cast<int>(style));
    key += std::to_string(pixelSize);
    key += ':';
    key += utf8;
    if (auto it = _widths.find(key); it != _widths.end()) return it->second;
    int width = static_cast<int>(CodepointCount(utf8)) * pixelSize * 11 / 20;
    if (Font* f = Get(style, pixelSize)) {
        int w = 0, h = 0;
        const std::string text(utf8);
        if (TTF_SizeUTF8(f->font, text.c_str(), &w, &h) == 0) width = w;
    }
    if (_widths.size() >= kMaxWidths) _widths.clear();
    _widths.emplace(std::move(key), width);
    return width;
}

void* FontLibrary::NativeFont(FontStyle style, int pixelSize) const {
    Font* f = Get(style, pixelSize);
    return f ? f->font : nullptr;
}

}  // namespace platform
