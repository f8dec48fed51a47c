#pragma once
// A colour with opacity, eight bits a channel.

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
