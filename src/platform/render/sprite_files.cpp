#include "platform/render/sprite_files.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

#include "platform/render/picture_cache.hpp"
#include "platform/resources/resources.hpp"

namespace platform {
namespace {

bool IsSvg(const std::filesystem::path& file) { return file.extension() == ".svg"; }

std::mutex cacheMutex;
std::shared_ptr<PictureCache>& CacheSlot() {
    static std::shared_ptr<PictureCache> cache;
    return cache;
}

std::shared_ptr<PictureCache> CurrentCache() {
    std::lock_guard lock(cacheMutex);
    return CacheSlot();
}

// The value of attribute `name` inside the tag text, if any.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
    std::size_t from = 0;
    while (true) {
        auto at = tag.find(name, from);
        if (at == std::string::npos) return std::nullopt;
        from = at + name.size();
        const bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t i = from;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!startsWord || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        const char quote = tag[i];
        const auto end = tag.find(quote, i + 1);
        if (end == std::string::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
}

// A length in user units ("512", "512px"); nothing for percentages and the like.
std::optional<float> Length(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text->c_str(), &end);
    if (end == text->c_str() || v <= 0) return std::nullopt;
    const std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

std::optional<Vec2> SvgSize(const std::string& content) {
    const auto start = content.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    const auto end = content.find('>', start);
    if (end == std::string::npos) return std::nullopt;
    const std::string tag = content.substr(start, end - start);
    auto w = Length(Attribute(tag, "width"));
    auto h = Length(Attribute(tag, "height"));
    if (w && h) return Vec2{*w, *h};
    if (auto box = Attribute(tag, "viewBox")) {
        std::istringstream in(*box);
        float x = 0, y = 0, bw = 0, bh = 0;
        char sep = 0;
        if (in >> x) {
            if (in.peek() == ',') in >> sep;
            in >> y;
            if (in.peek() == ',') in >> sep;
            in >> bw;
            if (in.peek() == ',') in >> sep;
            in >> bh;
        }
        if (bw > 0 && bh > 0) return Vec2{bw, bh};
    }
    return std::nullopt;
}

bool DrawsSomething(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool any = false;
    for (int y = 0; y < s->h && !any; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & 0xFF000000u) != 0) {
                any = true;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return any;
}

}  // namespace

std::optional<std::filesystem::path> SpriteFiles::Resolve(const std::filesystem::path& dataDir, const Sprite& sprite) {
    const std::string& name = sprite.Name();
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos ||
        name.find('\\') != std::string::npos)
        return std::nullopt;
    for (const char* ext : {".svg", ".png"}) {
        std::filesystem::path file = dataDir / "art" / (name + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<Vec2> SpriteFiles::NaturalSize(const std::filesystem::path& file) {
    auto content = Resources::ReadFile(file);
    if (!content) return std::nullopt;
    if (IsSvg(file)) return SvgSize(*content);
    // A PNG's IHDR: width and height, big-endian, at bytes 16 to 23.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Compared as bytes: `char` is signed here, so 0x89 would never match.
    if (content->size() < 24 || !std::equal(kSignature, kSignature + 8, content->begin(),
                                            [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
        return std::nullopt;
    auto be32 = [&](std::size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(content->data() + at);
        return static_cast<float>((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                  (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]));
    };
    const float w = be32(16), h = be32(20);
    if (w <= 0 || h <= 0) return std::nullopt;
    return Vec2{w, h};
}

void SpriteFiles::UseCache(std::shared_ptr<PictureCache> cache) {
    std::shared_ptr<PictureCache> old;
    {
        std::lock_guard lock(cacheMutex);
        old = std::exchange(CacheSlot(), std::move(cache));
    }
    // `old` goes here, outside the lock: its writer may still be writing.
}

void SpriteFiles::FrameDrawn() {
    if (auto cache = CurrentCache()) cache->FrameDrawn();
}

SDL_Surface* SpriteFiles::Load(const std::filesystem::path& file, int width, int height, std::string& error) {
    SDL_Surface* raw = nullptr;
    std::shared_ptr<PictureCache> cache;
    std::uint64_t key = 0;
    if (IsSvg(file)) {
        auto content = Resources::ReadFile(file);
        if (!content) {
            error = "cannot read the file";
            return nullptr;
        }
        auto natural = SvgSize(*content);
        if (!natural) {
            error = "not an SVG with a size (width and height, or a viewBox)";
            return nullptr;
        }
        width = std::clamp(width, 1, 4096);
        height = std::clamp(height, 1, 4096);
        cache = CurrentCache();
        if (cache) {
            key = PictureCache::Key(*content, width, height);
            if (SDL_Surface* kept = cache->Find(key)) return kept;
        }
        // NanoSVG keeps the proportions: ask for the side that makes the
        // picture cover the box, so stretching only ever scales it down.
        const float aspect = natural->x / natural->y;
        int askW = width, askH = 0;
        if (static_cast<float>(width) / static_cast<float>(height) < aspect) {
            askW = 0;
            askH = height;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(content->data(), static_cast<int>(content->size()));
        raw = rw ? IMG_LoadSizedSVG_RW(rw, askW, askH) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else {
        raw = IMG_Load(file.c_str());
    }
    if (!raw) {
        error = std::string("does not decode: ") + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) {
        error = std::string("cannot convert: ") + SDL_GetError();
        return nullptr;
    }
    if (!DrawsSomething(argb)) {
        SDL_FreeSurface(argb);
        error = "draws nothing";
        return nullptr;
    }
    if (cache) cache->Offer(key, argb);
    return argb;
}

}  // namespace platform
