#pragma once
// The numbers a screen is built with, one record per orientation: portrait
// and landscape differ by these values, never by code. Canvas units.

#include "platform/geometry/vec2.hpp"

namespace sv {

struct ScreenLayout {
    platform::Vec2 canvas{1080.0f, 1920.0f};  // the reference resolution
    float margin = 48.0f;                     // from the screen's edges
    // A centred dialog's panel.
    float dialogWidth = 920.0f;
    float dialogPadding = 48.0f;
    float dialogSpacing = 32.0f;
    // A side dialog's strip (full height).
    float asideWidth = 820.0f;
    // Buttons.
    platform::Vec2 buttonSize{400.0f, 120.0f};
    float buttonSpacing = 28.0f;
    float iconSize = 64.0f;
    // Text sizes.
    float titleSize = 56.0f;
    float bodySize = 38.0f;
    float captionSize = 36.0f;
    // The game-over view: its panel's width (the height follows the content),
    // its buttons, the prize and quote text, the wallet plate in the corner.
    float gameOverWidth = 960.0f;
    platform::Vec2 gameOverButtonSize{620.0f, 120.0f};
    float prizeSize = 112.0f;
    float quoteSize = 40.0f;
    platform::Vec2 walletSize{360.0f, 96.0f};
};

}  // namespace sv
