#include "platform/render/sdl/sdl_window.hpp"

#include <SDL.h>

#include <stdexcept>

#include "platform/app/runtime.hpp"
#include "platform/render/palette.hpp"

namespace platform {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool fullscreen = false;
};

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool fullscreen) : _impl(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _impl->fullscreen = fullscreen;
    _impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_impl->window) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot open the game window: " + why);
    }
    _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_impl->renderer) _impl->renderer = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!_impl->renderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(_impl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot draw in the game window: " + why);
    }
}

SdlWindow::~SdlWindow() {
    if (_impl->renderer) SDL_DestroyRenderer(_impl->renderer);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::PollEvents(Runtime& runtime) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            runtime.Quit();
        } else if (e.type == SDL_KEYDOWN) {
            if (e.key.keysym.sym == SDLK_ESCAPE) runtime.Quit();
            if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            runtime.GetScreen().SetSize(e.window.data1, e.window.data2);
        }
    }
}

void SdlWindow::Present() {
    const Color bg = palette::Background;
    SDL_SetRenderDrawColor(_impl->renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(_impl->renderer);
    SDL_RenderPresent(_impl->renderer);
}

void SdlWindow::Resize(int width, int height) {
    if (!_impl->fullscreen) SDL_SetWindowSize(_impl->window, width, height);
}

void SdlWindow::ToggleFullscreen() {
    _impl->fullscreen = !_impl->fullscreen;
    SDL_SetWindowFullscreen(_impl->window, _impl->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::Size(int& width, int& height) const { SDL_GetWindowSize(_impl->window, &width, &height); }

void* SdlWindow::NativeWindow() const { return _impl->window; }
void* SdlWindow::NativeRenderer() const { return _impl->renderer; }

}  // namespace platform
