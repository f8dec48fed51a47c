#pragma once
// The root of a UI tree. Its space is the reference resolution (1080×1920 in
// portrait, 1920×1080 in landscape, or one set here) scaled to fit the
// letterboxed viewport; draw order is canvas sorting order, then tree order.

#include <optional>

#include "platform/render/affine2d.hpp"
#include "platform/render/rect.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace platform {

class Canvas : public Named<Canvas, Component> {
public:
    std::optional<Vec2> referenceResolution;  // nothing: by the screen's shape
    int sortingOrder = 0;

    // Fits the canvas into a viewport of output pixels (the UI system does
    // this every frame; until then the runtime's screen is used).
    void Fit(const Rect& viewportPixels, float pixelsPerPoint);

    float ScaleFactor() const { return _scale; }         // output pixels per canvas unit
    Vec2 Size() const { return _size; }                  // canvas units
    const Rect& PixelRect() const { return _viewport; }  // output pixels
    float PixelsPerPoint() const { return _pixelsPerPoint; }
    Affine2D CanvasToPixels() const;

    static Vec2 ReferenceFor(float width, float height) {
        return width <= height ? Vec2{1080.0f, 1920.0f} : Vec2{1920.0f, 1080.0f};
    }

protected:
    void Awake() override;

private:
    Rect _viewport{0, 0, 1080, 1920};
    Vec2 _size{1080, 1920};
    float _scale = 1.0f;
    float _pixelsPerPoint = 1.0f;
};

}  // namespace platform
