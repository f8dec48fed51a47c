#pragma once
// Sprite files: a sprite's name is its path under data/art without the
// extension; the file is the .svg (rasterised by SDL_image's NanoSVG at the
// size asked for) or, failing that, the .png.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/resources/sprite.hpp"
#include "platform/geometry/vec2.hpp"

struct SDL_Surface;

namespace platform {

class PictureCache;

class SpriteFiles {
public:
    // The file behind a sprite; nothing when there is none or the name leaves data/art.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& dataDir, const Sprite& sprite);

    // An SVG's width and height (or its viewBox), a PNG's pixels.
    static std::optional<Vec2> NaturalSize(const std::filesystem::path& file);

    // Rasterises an SVG to cover width × height (keeping its proportions), or
    // decodes a PNG at its own size. A 32-bit ARGB surface the caller frees
    // with SDL_FreeSurface; nullptr with the reason when the file does not
    // decode or draws nothing at all.
    // An SVG's raster is read from the picture cache in use when it holds
    // one, and offered to it when it was rasterised.
    static SDL_Surface* Load(const std::filesystem::path& file, int width, int height, std::string& error);

    // The cache SVG rasters are kept in from now on (nullptr: none). Loads
    // under way on other threads keep the one they started with.
    static void UseCache(std::shared_ptr<PictureCache> cache);
    // The frame that needed the rasters made since the last one is drawn:
    // the cache in use may write them now.
    static void FrameDrawn();

    // Uses a cache for its lifetime (the program's, from the user folder).
    class CacheInUse {
    public:
        explicit CacheInUse(std::shared_ptr<PictureCache> cache) { UseCache(std::move(cache)); }
        ~CacheInUse() { UseCache(nullptr); }
        CacheInUse(const CacheInUse&) = delete;
        CacheInUse& operator=(const CacheInUse&) = delete;
    };
};

}  // namespace platform
