#pragma once
// The game window: resizable, HiDPI-aware (drawing in output pixels), F11 for
// fullscreen, the picture letterboxed to 9:16 or 16:9. Its mouse, touch and
// keyboard events go into the run's input queue.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/renderer.hpp"

namespace platform {

class Runtime;
class InputQueue;

class SdlWindow {
public:
    // Throws std::runtime_error when no window can be opened.
    SdlWindow(const std::string& title, int width, int height, bool fullscreen, const std::filesystem::path& dataDir);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Window events: closing the window asks the runtime to quit; a resize
    // changes the screen size; input goes into the queue. True when the
    // window's picture must be drawn again (resized, exposed, shown again).
    bool PollEvents(Runtime& runtime, InputQueue& input);
    // Waits until an event arrives or the time is up (a loop with nothing
    // to draw sleeps here, and wakes at once for input).
    void WaitForEvents(int milliseconds);
    // Shows the frame drawn; `area`, when given, is all that changed since
    // the frame shown before (a window that can show part of a frame shows
    // only that).
    void Present(const std::optional<Rect>& area = std::nullopt);
    // The same for a frame that changed in a few separate areas (none: it
    // was drawn whole): a window that shows part of a frame shows each.
    void Present(const std::vector<Rect>& areas);
    // Once it has a picture of its own, the window draws into it and shows a
    // copy, so a frame may draw again only what changed
    // (Renderer::LimitDrawingTo) while KeepsPicture() says so; without one a
    // frame must be drawn whole. The first frames go straight to the window
    // (a software GL compiles its shaders again for a picture): the picture
    // is wanted once a frame has been shown, and made when the caller has
    // time (true when made: the next frame must be drawn whole into it; a
    // renderer without render targets makes none). Under a software GL that
    // can show part of its back buffer, the back buffer itself is kept and
    // no picture is wanted.
    bool KeepsPicture() const;
    bool WantsPicture() const;
    bool MakePicture();
    void Resize(int width, int height);
    void ToggleFullscreen();
    void Size(int& width, int& height) const;  // window points

    Renderer& GetRenderer();
    // The SDL renderer behind the window ("opengl", "opengles2", "software", ...).
    std::string RendererName() const;

private:
    // Shows one rectangle of the back buffer (with a sub-buffer present only).
    void ShowPart(const Rect& area);
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
