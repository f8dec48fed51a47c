#include "platform/ui/image.hpp"

#include "platform/render/renderer.hpp"

namespace platform {

void Image::Draw(const UiDrawContext& ctx) {
    const Color c = FinalColor(ctx.alpha);
    if (c.a == 0 || ctx.rect.Empty()) return;
    const Sprite& s = ActiveSprite();
    if (s.Empty()) {
        ctx.renderer.FillRect(PlacementOf(ctx.toPixels, ctx.rect), c);
        return;
    }
    Rect r = ctx.rect;
    if (preserveAspect) {
        if (auto natural = ctx.renderer.SpriteSize(s); natural && natural->x > 0 && natural->y > 0) {
            const float aspect = natural->x / natural->y;
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
            } else {
                const float h = r.width / aspect;
                r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
            }
        }
    }
    ctx.renderer.DrawSprite(s, PlacementOf(ctx.toPixels, r), {r.width * ctx.canvasScale, r.height * ctx.canvasScale}, c);
}

}  // namespace platform
