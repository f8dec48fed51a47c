#pragma once
// A picture: a sprite (SVG or PNG under data/art) stretched over the rect, or
// fitted inside it with preserveAspect; with no sprite, a plain rectangle of
// its colour (backgrounds, dimming layers).

#include "platform/resources/sprite.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite s, Color c = {255, 255, 255, 255}) : sprite(std::move(s)) { color = c; }

    Sprite sprite;
    Sprite overrideSprite;  // shown instead of `sprite` when set (a control's look)
    bool preserveAspect = false;

    std::string_view TypeName() const override { return "Image"; }
    const Sprite& ActiveSprite() const { return overrideSprite.Empty() ? sprite : overrideSprite; }
    void Draw(const UiDrawContext& context) override;
};

}  // namespace platform
