#include "platform/fx/pixel_picture.hpp"

#include "platform/fx/pixel_drawing.hpp"
#include "platform/ui/image.hpp"

namespace platform {

Rect PixelPicture::Fitted(const Rect& r) const {
    if (!preserveAspect || _image.Empty()) return r;
    return Image::FitInside(r, {static_cast<float>(_image.width), static_cast<float>(_image.height)});
}

void PixelPicture::Draw(const UiDrawContext& ctx) {
    if (_image.Empty() || ctx.rect.Empty()) return;
    const Color c = FinalColor(ctx.alpha);
    if (c.a == 0) return;
    DrawPixelImage(ctx.renderer, PixelKey(this), _version, _image, PlacementOf(ctx.toPixels, Fitted(ctx.rect)), c);
}

}  // namespace platform
