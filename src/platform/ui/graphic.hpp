#pragma once
// Something drawn: an Image or a Text. Its colour is multiplied by the look
// a control gives it (transitionTint) and by the opacity of the groups above.
// With raycastTarget it catches the pointer over its rect.

#include "platform/render/affine2d.hpp"
#include "platform/render/color.hpp"
#include "platform/render/rect.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/component.hpp"

namespace platform {

// What a graphic needs to draw itself this frame.
struct UiDrawContext {
    Renderer& renderer;
    Affine2D toPixels;  // the object's space to output pixels
    Rect rect;          // the object's rect in its own space
    float alpha = 1.0f;  // product of the canvas groups above
    float canvasScale = 1.0f;  // output pixels per canvas unit (no animated scale)
};

class Graphic : public Component {
public:
    Color color{255, 255, 255, 255};
    bool raycastTarget = true;
    Color transitionTint{255, 255, 255, 255};  // set by the control this graphic shows

    virtual void Draw(const UiDrawContext& context) = 0;

    // The drawn colour: colour × tint × opacity.
    Color FinalColor(float alpha) const;
};

// The quad an affine transform makes of a rect: centre, size and turn.
Placement PlacementOf(const Affine2D& toPixels, const Rect& rect);

}  // namespace platform
