#pragma once
// Off-screen drawing: SDL's software renderer on a surface of the given size.
// Needs no display (no video system at all, or SDL_VIDEODRIVER=dummy).

#include <filesystem>

#include "platform/render/sdl_renderer.hpp"

struct SDL_Surface;

namespace platform {

namespace detail {
// Made before the drawing layer that uses it, freed after it.
struct HeadlessTarget {
    HeadlessTarget(int width, int height);
    ~HeadlessTarget();
    HeadlessTarget(const HeadlessTarget&) = delete;
    HeadlessTarget& operator=(const HeadlessTarget&) = delete;
    void Swap(HeadlessTarget& other);
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};
}  // namespace detail

class HeadlessRenderer : private detail::HeadlessTarget, public SdlRenderer {
public:
    // Throws std::runtime_error when the surface cannot be made.
    HeadlessRenderer(int width, int height, const std::filesystem::path& dataDir);

    // A new surface of this size (the screen turned to landscape or back);
    // cached textures are made again as they are drawn. Throws like the
    // constructor, keeping the old surface.
    void Resize(int width, int height);

protected:
    SDL_Surface* SoftwareTarget() const override { return surface; }
};

}  // namespace platform
