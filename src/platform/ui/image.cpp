#include "platform/ui/image.hpp"

#include <map>
#include <string>

#include "platform/runtime/runtime.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/sprite_files.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {
namespace {

// Sprite sizes by data folder and name, read once per run: the shipped art
// does not change while the game runs, and many images share one sprite.
std::optional<Vec2> SpriteFileSize(const Sprite& sprite) {
    if (sprite.Empty() || !Runtime::HasCurrent()) return std::nullopt;
    const std::filesystem::path& dataDir = Runtime::Current().DataDir();
    static std::map<std::string, std::optional<Vec2>> sizes;
    std::string key = dataDir.string();
    key += '\n';
    key += sprite.Name();
    if (auto it = sizes.find(key); it != sizes.end()) return it->second;
    std::optional<Vec2> size;
    if (auto file = SpriteFiles::Resolve(dataDir, sprite)) size = SpriteFiles::NaturalSize(*file);
    if (size && (!(size->x > 0.0f) || !(size->y > 0.0f))) size.reset();
    sizes.emplace(std::move(key), size);
    return size;
}

}  // namespace

Rect Image::FitInside(const Rect& r, Vec2 size) {
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || r.Empty()) return r;
    const float aspect = size.x / size.y;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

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
        if (auto natural = ctx.renderer.SpriteSize(s)) r = FitInside(r, *natural);
    }
    const Vec2 raster{r.width * ctx.canvasScale, r.height * ctx.canvasScale};
    if (capWidth > 0.0f && !preserveAspect) {
        ctx.renderer.DrawSpriteCapped(s, PlacementOf(ctx.toPixels, r), raster, capWidth, c);
        return;
    }
    Placement where = PlacementOf(ctx.toPixels, r);
    where.roundContent = roundContent;
    ctx.renderer.DrawSprite(s, where, raster, c);
    for (const Sprite& other : foreseen) {
        if (other.Name() != s.Name()) ctx.renderer.Foresee(other, raster);
    }
}

std::optional<Vec2> Image::NativeSize() const {
    const Sprite& s = ActiveSprite();
    if (!_measured || !(s == _measuredSprite)) {
        _measuredSprite = s;
        _measuredSize = SpriteFileSize(s);
        _measured = true;
    }
    return _measuredSize;
}

bool Image::SetNativeSize() {
    const auto size = NativeSize();
    if (!size) return false;
    RectGeometry::SetSizeWithCurrentAnchors(Object(), 0, size->x);
    RectGeometry::SetSizeWithCurrentAnchors(Object(), 1, size->y);
    return true;
}

float Image::PreferredSize(int axis) const {
    const auto size = NativeSize();
    return size ? (*size)[axis] : 0.0f;
}

}  // namespace platform
