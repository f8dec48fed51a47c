#pragma once
// The colours of the stand-in SDKs' own overlays (house ads, the local game
// services' screens). Neutral greys until the game gives its own look.

#include "platform/render/color.hpp"

namespace platform {

struct OverlayLook {
    Color shade{0, 0, 0, 200};  // over the game beneath
    Color panel{40, 40, 48, 255};
    Color line{60, 60, 72, 255};       // a row of a list
    Color accent{255, 255, 255, 255};  // headings, rules, the close button
    Color accentLight{255, 255, 255, 255};
    Color text{235, 235, 235, 255};
    Color muted{180, 180, 190, 255};
    Color onAccent{0, 0, 0, 255};  // the close button's caption
};

}  // namespace platform
