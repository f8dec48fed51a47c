#pragma once
// Sprite files: a sprite's name is its path under data/art without the
// extension; the file is the .svg (rasterised by SDL_image's NanoSVG at the
// size asked for) or, failing that, the .png.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/resources/sprite.hpp"
#include "platform/geometry/vec2.hpp"

struct SDL_Surface;

namespace platform {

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
    static SDL_Surface* Load(const std::filesystem::path& file, int width, int height, std::string& error);
};

}  // namespace platform
