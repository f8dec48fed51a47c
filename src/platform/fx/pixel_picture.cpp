#include "platform/fx/pixel_picture.hpp"

#include "platform/fx/pixel_drawing.hpp"

namespace platform {

Rect PixelPicture::Fitted(const Rect& r) const {
    if (!preserveAspect || _image.Empty() || r.Empty()) return r;
    const float aspect = static_cast<float>(_image.width) / static_cast<float>(_image.height);
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

void PixelPicture::Draw(const UiDrawContext& ctx) {
    if (_image.Empty() || ctx.rect.Empty()) return;
    const Color c = FinalColor(ctx.alpha);
    if (c.a == 0) return;
    DrawPixelImage(ctx.renderer, PixelKey(this), _version, _image, PlacementOf(ctx.toPixels, Fitted(ctx.rect)), c);
}

}  // namespace platform
