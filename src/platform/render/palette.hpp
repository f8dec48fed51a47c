#pragma once
// The game's colours: a deep-navy stage with gold accents.

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
};

namespace palette {
inline constexpr Color Background{10, 21, 48, 255};   // deep navy
inline constexpr Color Stage{18, 36, 82, 255};
inline constexpr Color Gold{232, 185, 72, 255};
inline constexpr Color GoldLight{255, 221, 140, 255};
inline constexpr Color Text{245, 240, 225, 255};
inline constexpr Color Right{46, 160, 90, 255};
inline constexpr Color Wrong{200, 60, 55, 255};
}  // namespace palette

}  // namespace platform
