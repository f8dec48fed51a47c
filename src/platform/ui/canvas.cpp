#include "platform/ui/canvas.hpp"

#include <algorithm>

#include "platform/runtime/runtime.hpp"
#include "platform/render/letterbox.hpp"

namespace platform {

void Canvas::Awake() {
    // Until the UI system fits it, the canvas takes the runtime's screen.
    if (Runtime::HasCurrent()) {
        Screen& screen = Runtime::Current().GetScreen();
        Fit(LetterboxViewport(screen.Width(), screen.Height()), 1.0f);
    }
}

void Canvas::Fit(const Rect& viewport, float pixelsPerPoint) {
    _viewport = viewport;
    _pixelsPerPoint = pixelsPerPoint > 0 ? pixelsPerPoint : 1.0f;
    const Vec2 ref = referenceResolution ? *referenceResolution : ReferenceFor(viewport.width, viewport.height);
    const float w = std::max(viewport.width, 1.0f), h = std::max(viewport.height, 1.0f);
    _scale = std::max(std::min(w / std::max(ref.x, 1.0f), h / std::max(ref.y, 1.0f)), 1e-4f);
    _size = {w / _scale, h / _scale};
}

Affine2D Canvas::CanvasToPixels() const {
    return {_scale, 0, 0, -_scale, _viewport.x, _viewport.y + _viewport.height};
}

}  // namespace platform
