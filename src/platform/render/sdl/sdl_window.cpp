#include "platform/render/sdl/sdl_window.hpp"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/runtime/runtime.hpp"
#include "platform/runtime/screen.hpp"
#include "platform/input/input_queue.hpp"
#include "platform/render/sdl/sub_buffer_present.hpp"
#include "platform/render/sdl_renderer.hpp"

namespace platform {
namespace {

std::optional<Key> Translate(SDL_Keycode code, Uint16 modifiers) {
    switch (code) {
        case SDLK_TAB: return (modifiers & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_a: return Key::A;
        case SDLK_b: return Key::B;
        case SDLK_c: return Key::C;
        case SDLK_d: return Key::D;
        case SDLK_l: return Key::L;
        case SDLK_1:
        case SDLK_KP_1: return Key::Num1;
        case SDLK_2:
        case SDLK_KP_2: return Key::Num2;
        case SDLK_3:
        case SDLK_KP_3: return Key::Num3;
        case SDLK_4:
        case SDLK_KP_4: return Key::Num4;
        case SDLK_F11: return Key::F11;
        case SDLK_SPACE: return Key::Space;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        default: return std::nullopt;
    }
}

}  // namespace

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;  // what is drawn, kept between frames; null: drawn straight to the window
    bool pictureRefused = false;     // the renderer cannot draw into a texture
    int shown = 0;                   // frames shown
    std::unique_ptr<SubBufferPresent> subBuffer;  // shows parts of a back buffer that stays (software GL)
    std::unique_ptr<SdlRenderer> drawing;
    bool fullscreen = false;
    std::optional<std::pair<int, int>> windowedSize;  // asked for while fullscreen, applied on leaving it
    std::map<SDL_FingerID, int> fingers;  // touch ids to pointer ids from 1
    int nextFinger = 1;

    // The window's own pixels (the renderer's output size is the picture's
    // while the picture is its target).
    std::pair<int, int> OutputSize() const {
        int w = 0, h = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
        SDL_GetWindowSizeInPixels(window, &w, &h);
        if (w > 0 && h > 0) return {w, h};
#endif
        SDL_Texture* target = SDL_GetRenderTarget(renderer);
        if (target) SDL_SetRenderTarget(renderer, nullptr);
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (target) SDL_SetRenderTarget(renderer, target);
        return {w, h};
    }
    void UpdatePixelsPerPoint() {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const int ow = OutputSize().first;
        drawing->SetPixelsPerPoint(ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f);
    }
    // Keeps the picture at the window's size, making it (again) when there
    // is none or that changed. True when it is new (its pixels are not drawn
    // yet).
    bool RenewPicture() {
        if (pictureRefused) return false;
        const auto [w, h] = OutputSize();
        int pw = 0, ph = 0;
        if (picture && SDL_QueryTexture(picture, nullptr, nullptr, &pw, &ph) == 0 && pw == w && ph == h) return false;
        if (picture) {
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_DestroyTexture(picture);
            picture = nullptr;
        }
        if (w <= 0 || h <= 0) return true;
        if (SDL_RenderTargetSupported(renderer)) {
            picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        }
        if (picture && SDL_SetRenderTarget(renderer, picture) != 0) {
            SDL_DestroyTexture(picture);
            picture = nullptr;
        }
        if (!picture) {
            // Drawn straight to the window from now on, every frame whole.
            pictureRefused = true;
            return true;
        }
        // Copied to the window pixel for pixel: no blending, no smoothing.
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
        return true;
    }
    Vec2 ToPixels(int x, int y) const {
        const float ppp = drawing->PixelsPerPoint();
        return {static_cast<float>(x) * ppp, static_cast<float>(y) * ppp};
    }
    int FingerPointer(SDL_FingerID id, bool release) {
        auto it = fingers.find(id);
        int pointer = 0;
        if (it == fingers.end()) {
            pointer = nextFinger++;
            if (!release) fingers[id] = pointer;
        } else {
            pointer = it->second;
            if (release) fingers.erase(it);
        }
        if (fingers.empty()) nextFinger = 1;
        return pointer;
    }
};

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool fullscreen,
                     const std::filesystem::path& dataDir)
    : _impl(std::make_unique<Impl>()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    }
    // Touches are handled as touches; SDL's mouse copies of them are ignored below.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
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
    _impl->drawing = std::make_unique<SdlRenderer>(_impl->renderer, dataDir);
    _impl->UpdatePixelsPerPoint();
    _impl->subBuffer = SubBufferPresent::For(_impl->window, _impl->renderer);
}

SdlWindow::~SdlWindow() {
    _impl->drawing.reset();  // its textures go before the renderer
    if (_impl->picture) SDL_DestroyTexture(_impl->picture);
    if (_impl->renderer) SDL_DestroyRenderer(_impl->renderer);
    if (_impl->window) SDL_DestroyWindow(_impl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Renderer& SdlWindow::GetRenderer() { return *_impl->drawing; }

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_impl->renderer, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

bool SdlWindow::PollEvents(Runtime& runtime, InputQueue& input) {
    bool redraw = false;
    // The stage keeps the game's shape: fullscreen on a monitor of the other
    // shape pillarboxes (or letterboxes) it instead of turning it.
    Screen& screen = runtime.GetScreen();
    _impl->drawing->SetStagePortrait(screen.Width() <= screen.Height());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: runtime.Quit(); break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (auto key = Translate(e.key.keysym.sym, e.key.keysym.mod)) input.Push(InputEvent::KeyDown(*key));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.Push(InputEvent::PointerDown(_impl->ToPixels(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    input.Push(InputEvent::PointerUp(_impl->ToPixels(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.Push(InputEvent::PointerMove(_impl->ToPixels(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                const float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                input.Push(InputEvent::Scroll(_impl->ToPixels(mx, my), {e.wheel.preciseX * dir, e.wheel.preciseY * dir}));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window.
                const Vec2 at{e.tfinger.x * static_cast<float>(_impl->drawing->Width()),
                              e.tfinger.y * static_cast<float>(_impl->drawing->Height())};
                const bool up = e.type == SDL_FINGERUP;
                const int pointer = _impl->FingerPointer(e.tfinger.fingerId, up);
                if (e.type == SDL_FINGERDOWN) input.Push(InputEvent::PointerDown(at, pointer));
                if (e.type == SDL_FINGERMOTION) input.Push(InputEvent::PointerMove(at, pointer));
                if (up) input.Push(InputEvent::PointerUp(at, pointer));
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // A resized window is the game's new screen; the fullscreen
                        // monitor is not (the game keeps the shape it had).
                        if (!_impl->fullscreen) screen.SetSize(e.window.data1, e.window.data2);
                        _impl->UpdatePixelsPerPoint();
                        redraw = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED: redraw = true; break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: redraw = true; break;
            default: break;
        }
    }
    // A new picture (the window's size changed) is drawn whole.
    if (_impl->picture && _impl->RenewPicture()) redraw = true;
    return redraw;
}

void SdlWindow::WaitForEvents(int milliseconds) {
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlWindow::Present(const std::vector<Rect>& areas) {
    if (areas.empty() || !_impl->subBuffer) {
        Present(std::optional<Rect>());  // whole, or a copy of the whole picture
        return;
    }
    ++_impl->shown;
    for (const Rect& area : areas) ShowPart(area);
}

void SdlWindow::ShowPart(const Rect& area) {
    const int x0 = static_cast<int>(std::floor(area.x)), y0 = static_cast<int>(std::floor(area.y));
    const int x1 = static_cast<int>(std::ceil(area.xMax())), y1 = static_cast<int>(std::ceil(area.yMax()));
    _impl->subBuffer->Show(_impl->renderer, x0, y0, x1 - x0, y1 - y0);
}

void SdlWindow::Present(const std::optional<Rect>& area) {
    ++_impl->shown;
    if (_impl->subBuffer) {
        // The back buffer is never swapped: it keeps the frame for the next one.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
        if (!area) {
            _impl->subBuffer->Show(_impl->renderer, 0, 0, w, h);
            return;
        }
        ShowPart(*area);
        return;
    }
    if (!_impl->picture) {
        SDL_RenderPresent(_impl->renderer);
        return;
    }
    // The window gets a copy of the picture, which stays the target.
    SDL_SetRenderTarget(_impl->renderer, nullptr);
    SDL_RenderSetClipRect(_impl->renderer, nullptr);
    SDL_RenderCopy(_impl->renderer, _impl->picture, nullptr, nullptr);
    SDL_RenderPresent(_impl->renderer);
    SDL_SetRenderTarget(_impl->renderer, _impl->picture);
}

bool SdlWindow::KeepsPicture() const { return _impl->picture || (_impl->subBuffer && _impl->shown > 0); }

bool SdlWindow::WantsPicture() const {
    return !_impl->subBuffer && !_impl->picture && !_impl->pictureRefused && _impl->shown > 0;
}

bool SdlWindow::MakePicture() { return !_impl->picture && _impl->RenewPicture(); }

void SdlWindow::Resize(int width, int height) {
    if (_impl->fullscreen) {
        _impl->windowedSize = std::make_pair(width, height);
        return;
    }
    SDL_SetWindowSize(_impl->window, width, height);
}

void SdlWindow::ToggleFullscreen() {
    _impl->fullscreen = !_impl->fullscreen;
    SDL_SetWindowFullscreen(_impl->window, _impl->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!_impl->fullscreen && _impl->windowedSize) {
        // The screen turned while fullscreen: the window takes its new shape.
        SDL_SetWindowSize(_impl->window, _impl->windowedSize->first, _impl->windowedSize->second);
        _impl->windowedSize.reset();
    }
    _impl->UpdatePixelsPerPoint();
}

void SdlWindow::Size(int& width, int& height) const { SDL_GetWindowSize(_impl->window, &width, &height); }

}  // namespace platform
