#pragma once
// The icons a code-built button may carry before its caption.

#include <cstdint>

namespace sv {

enum class ButtonIcons : std::int32_t {
    None = 0,
    Play = 1,
    Buy = 2,
    InterstitialAd = 3,
};

}  // namespace sv
