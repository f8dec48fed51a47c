#pragma once
// The rich-text tags of the game's labels:
//   <color=#RRGGBB> (or #RRGGBBAA, #RGB, or a name: white, black, red, green,
//   blue, yellow, orange, purple, grey, gold, navy) ... </color>
//   <size=N%> (relative) or <size=N> (canvas units) ... </size>
//   <b> ... </b>
//   <sprite name=vantik tint=1>  an inline sprite of the default sprite set
//     (data/art/ui/<name>); tint=1 paints it in the colour of the text around
//     it. <sprite="friends" name=professor> takes it from another set (the
//     folder data/art/friends); attributes come in any order.
// Tags nest; a tag that is not one of these is shown as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/color.hpp"
#include "platform/resources/sprite.hpp"

namespace platform {

struct RichSpan {
    std::string text;              // empty for a sprite
    Sprite sprite;                 // set for an inline sprite
    bool tint = false;             // the sprite takes the text colour
    std::optional<Color> color;    // nothing: the label's colour
    float sizeScale = 1.0f;        // relative to the label's size (<size=N%>)
    std::optional<float> size;     // absolute size in canvas units (<size=N>), before sizeScale
    bool bold = false;

    bool IsSprite() const { return !sprite.Empty(); }
};

class RichText {
public:
    static std::vector<RichSpan> Parse(std::string_view text);
    // The text without its tags (inline sprites left out).
    static std::string PlainText(std::string_view text);
    static std::optional<Color> ParseColor(std::string_view value);
    static constexpr std::string_view kDefaultSpriteSet = "ui";
    // The sprite an inline sprite name stands for in a set: "vantik" is
    // "ui/vantik"; a name with a slash is taken as a sprite path.
    static Sprite InlineSprite(std::string_view name, std::string_view set = kDefaultSpriteSet);
};

}  // namespace platform
