#include "platform/render/headless/headless_renderer.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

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
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace detail

HeadlessRenderer::HeadlessRenderer(int width, int height, const std::filesystem::path& dataDir)
    : detail::HeadlessTarget(width, height), SdlRenderer(detail::HeadlessTarget::renderer, dataDir) {}

}  // namespace platform
