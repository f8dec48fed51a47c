#pragma once
// The game's colours: a deep-navy stage with gold accents. Every screen takes
// its colours from here.

#include "platform/render/color.hpp"

namespace sv::palette {

using platform::Color;

inline constexpr Color Background{10, 21, 48, 255};  // the stage behind every screen
inline constexpr Color Stage{18, 36, 82, 255};       // panels on it
inline constexpr Color Inset{12, 26, 60, 255};       // wells and frames inside a panel
inline constexpr Color Line{26, 48, 104, 255};       // a row of a list
inline constexpr Color Gold{232, 185, 72, 255};
inline constexpr Color GoldLight{255, 221, 140, 255};
inline constexpr Color Text{245, 240, 225, 255};
inline constexpr Color Muted{190, 200, 225, 255};  // notes, hints, secondary lines
inline constexpr Color Right{46, 160, 90, 255};
inline constexpr Color Wrong{200, 60, 55, 255};
inline constexpr Color Dim{0, 0, 0, 190};          // the layer that dims what lies behind
inline constexpr Color Shade{4, 10, 26, 245};      // a layer that hides what lies behind
inline constexpr Color Clear{0, 0, 0, 0};          // catches the pointer, draws nothing
inline constexpr Color Focus{255, 221, 140, 255};  // the keyboard focus mark

}  // namespace sv::palette
