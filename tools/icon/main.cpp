// vantor-icon SVG OUT_DIR SIZE...: rasterises the application icon with the
// game's own SVG path (SDL_image's NanoSVG) into the desktop's icon-theme
// layout, OUT_DIR/<N>x<N>/apps/<name>.png, one square PNG per size.
// vantor-icon SVG FILE.png SIZE: one square PNG of that size, written as FILE.png.

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/sprite_files.hpp"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "vantor-icon: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: vantor-icon SVG OUT_DIR SIZE...\n", stderr);
        return 2;
    }
    const std::filesystem::path svg = argv[1];
    const std::filesystem::path outDir = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (error != std::errc{} || end != text.data() + text.size() || size < 1 || size > 1024)
            return Fail("'" + std::string(text) + "' is not an icon size from 1 to 1024");

        std::string why;
        std::unique_ptr<SDL_Surface, SurfaceFree> picture(platform::SpriteFiles::Load(svg, size, size, why));
        if (!picture) return Fail(svg.string() + ": " + why);
        if (picture->w != size || picture->h != size)
            return Fail(svg.string() + " is not square: it renders at " + std::to_string(picture->w) + "x" +
                        std::to_string(picture->h) + " for " + std::string(text));

        const bool single = outDir.extension() == ".png";
        if (single && argc != 4) return Fail("one PNG file takes one size");
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path dir = single ? outDir.parent_path() : outDir / folder / "apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) return Fail("cannot create " + dir.string() + ": " + ec.message());
        const std::filesystem::path png = single ? outDir : dir / (svg.stem().string() + ".png");
        if (IMG_SavePNG(picture.get(), png.c_str()) != 0)
            return Fail("cannot write " + png.string() + ": " + IMG_GetError());
    }
    return 0;
}
