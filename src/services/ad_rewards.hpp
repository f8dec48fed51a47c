#pragma once
// What a watched rewarded video earns.

#include <cstdint>

namespace sv {

enum class AdRewards : std::int32_t {
    None = 0,
    TryingAttempts = 1,  // five trial games of a collection
    SponsorHelp = 2,     // the sponsor's second chance in a game
};

}  // namespace sv
