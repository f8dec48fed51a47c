#include "platform/render/headless/headless_renderer.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace detail {

HeadlessTarget::HeadlessTarget(int width, int height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(std::string("cannot make the off-screen surface: ") + SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        std::string why = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error("cannot draw off-screen: " + why);
    }
}

HeadlessTarget::~HeadlessTarget() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
}

void HeadlessTarget::Swap(HeadlessTarget& other) {
    std::swap(surface, other.surface);
    std::swap(renderer, other.renderer);
}

}  // namespace detail

HeadlessRenderer::HeadlessRenderer(int width, int height, const std::filesystem::path& dataDir)
    : detail::HeadlessTarget(width, height), SdlRenderer(detail::HeadlessTarget::renderer, dataDir) {}

void HeadlessRenderer::Resize(int width, int height) {
    if (width == Width() && height == Height()) return;
    detail::HeadlessTarget fresh(width, height);
    Retarget(fresh.renderer);  // the old renderer's textures go while it still exists
    detail::HeadlessTarget::Swap(fresh);  // the old surface and renderer leave with `fresh`
}

}  // namespace platform
