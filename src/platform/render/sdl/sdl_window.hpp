#pragma once
// The game window: resizable, HiDPI-aware, F11 for fullscreen. It clears to
// the game's background colour every frame.

#include <memory>
#include <string>

namespace platform {

class Runtime;

class SdlWindow {
public:
    // Throws std::runtime_error when no window can be opened.
    SdlWindow(const std::string& title, int width, int height, bool fullscreen);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles window events: close and Escape ask the runtime to quit.
    void PollEvents(Runtime& runtime);
    void Present();
    void Resize(int width, int height);
    void ToggleFullscreen();
    void Size(int& width, int& height) const;

    // Hands the SDL window and renderer to the rendering layer.
    void* NativeWindow() const;
    void* NativeRenderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
