#include "platform/render/sdl/sub_buffer_present.hpp"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace platform {

std::unique_ptr<SubBufferPresent> SubBufferPresent::For(SDL_Window* window, SDL_Renderer* renderer) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name) != "opengl") return nullptr;
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
    if (!SDL_GL_GetCurrentContext()) return nullptr;
    using GetString = const unsigned char* (*)(unsigned int);
    using QueryExtensions = const char* (*)(Display*, int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!getString || !query || !copy) return nullptr;
    constexpr unsigned int kGlRenderer = 0x1F01;
    const char* gl = reinterpret_cast<const char*>(getString(kGlRenderer));
    if (!gl || !(std::strstr(gl, "llvmpipe") || std::strstr(gl, "softpipe"))) return nullptr;
    Display* display = wm.info.x11.display;
    const char* extensions = query(display, DefaultScreen(display));
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::unique_ptr<SubBufferPresent>(new SubBufferPresent(display, wm.info.x11.window, copy));
#else
    (void)window;
    (void)renderer;
    return nullptr;
#endif
}

void SubBufferPresent::Show(SDL_Renderer* renderer, int x, int y, int width, int height) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const int x0 = std::clamp(x, 0, w), y0 = std::clamp(y, 0, h);
    const int x1 = std::clamp(x + width, 0, w), y1 = std::clamp(y + height, 0, h);
    if (w != _shownWidth || h != _shownHeight) {
        // The first frame at a new size goes through the buffer swap: Mesa's
        // own back buffer may not have the window's new size yet, and a
        // rectangle of the new size copied out of it is refused by the X
        // server (a fatal error). The swap copies what it has.
        SDL_RenderPresent(renderer);
        _shownWidth = w;
        _shownHeight = h;
        return;
    }
    if (x1 <= x0 || y1 <= y0) return;
    SDL_RenderFlush(renderer);
    // GLX counts rows from the bottom.
    _copy(_display, _drawable, x0, h - y1, x1 - x0, y1 - y0);
}

}  // namespace platform
