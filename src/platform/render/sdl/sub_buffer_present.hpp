#pragma once
// Showing only part of a frame. Under a software OpenGL on X11 (Mesa's
// llvmpipe or softpipe) every frame shown costs the CPU a copy of the whole
// window; Mesa's GLX_MESA_copy_sub_buffer shows a rectangle of the back
// buffer instead and leaves the back buffer as it was, so the next frame can
// draw again only what changed and show only that (a frame drawn again
// only where it changed draws all of that area, so it never reads what the
// swap of the first frame at a new size may have left in the back buffer).
// Elsewhere (a graphics card, where a whole present is nearly free and a
// copy would tear, or another video driver) there is none.

#include <SDL.h>

#include <memory>

namespace platform {

class SubBufferPresent {
public:
    // Nothing unless the window's renderer is OpenGL on X11 with a software
    // rasteriser offering the extension.
    static std::unique_ptr<SubBufferPresent> For(SDL_Window* window, SDL_Renderer* renderer);

    // Shows the rectangle (output pixels, y down) of what has been drawn.
    void Show(SDL_Renderer* renderer, int x, int y, int width, int height);

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    SubBufferPresent(void* display, unsigned long drawable, CopySubBuffer copy)
        : _display(display), _drawable(drawable), _copy(copy) {}

    void* _display;
    unsigned long _drawable;
    CopySubBuffer _copy;
    int _shownWidth = 0, _shownHeight = 0;  // the output's size at the last frame shown
};

}  // namespace platform
