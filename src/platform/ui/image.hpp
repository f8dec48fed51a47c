#pragma once
// A picture: a sprite (SVG or PNG under data/art) stretched over the rect, or
// fitted inside it with preserveAspect; with no sprite, a plain rectangle of
// its colour (backgrounds, dimming layers).
//
// In a layout group that sizes its children, an Image asks for its sprite's
// own size (an SVG's width and height, a PNG's pixels, one canvas unit each),
// so an icon in a row keeps its drawn size without a LayoutElement; one
// without a sprite, or whose file is missing, asks for nothing. A
// LayoutElement on the same object still has the last word.

#include <optional>
#include <vector>

#include "platform/render/rect.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_interfaces.hpp"

namespace platform {

class Image : public Named<Image, Graphic>, public ILayoutElement {
public:
    Image() = default;
    explicit Image(Sprite s, Color c = {255, 255, 255, 255}) : sprite(std::move(s)) { color = c; }

    Sprite sprite;
    Sprite overrideSprite;  // shown instead of `sprite` when set (a control's look)
    bool preserveAspect = false;
    // > 0: a pill-shaped plate whose left and right caps (this wide each, in
    // the sprite's own units) keep their shape while the middle stretches, so
    // plates of any width share one small raster.
    float capWidth = 0.0f;
    // Sprites this picture may be switched to (a control's other looks),
    // foreseen at its raster size whenever it is drawn, so the renderer has
    // them made before the switch (not for capped plates).
    std::vector<Sprite> foreseen;
    // The picture lies within the circle inscribed in its rect (orbits, a
    // wheel): turning it changes no pixel outside that circle's square.
    bool roundContent = false;

    const Sprite& ActiveSprite() const { return overrideSprite.Empty() ? sprite : overrideSprite; }
    void Draw(const UiDrawContext& context) override;

    // The shown sprite's own size in canvas units; nothing without a sprite
    // or when its file is missing or tells no size.
    virtual std::optional<Vec2> NativeSize() const;
    // Sizes the rect to NativeSize, keeping the anchors (a stretched image
    // stays stretched, with the margins that give that size). False, and the
    // rect left alone, when there is no native size.
    bool SetNativeSize();

    float MinSize(int /*axis*/) const override { return 0.0f; }
    float PreferredSize(int axis) const override;

    // The part of `rect` a picture of the given proportions covers when
    // fitted inside it, centred; the whole rect for a size with no area.
    static Rect FitInside(const Rect& rect, Vec2 size);

private:
    // The last sprite measured and what it measured, so a layout pass reads
    // no file while the sprite stays the same.
    mutable Sprite _measuredSprite;
    mutable std::optional<Vec2> _measuredSize;
    mutable bool _measured = false;
};

}  // namespace platform
