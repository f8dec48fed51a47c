#pragma once
// Money and counts as the game writes them: digits in groups of three joined
// by a no-break space (U+00A0), as the Russian culture groups them, never
// through the C locale (often missing). Three forms:
//
//   FormatPrize(1000000)  -> "1 000 000 <size=83%><sprite tint=1 name="vantik_white_hr">"
//   FormatPrice(15000)    -> "15 000 <sprite tint=1 name="vantik_white">"
//   FormatBalance(0)      -> "0"

#include <string>

namespace sv {

// "1 500", "-20 000", "0".
std::string GroupDigits(long long value);
// The game-over prize: "0" alone; otherwise the grouped sum and the vantik.
std::string FormatPrize(long long prize);
// A collection's price: the grouped sum, a space and the vantik; a price of
// 0 prints no digits (a free collection shows no price).
std::string FormatPrice(long long price);
// The wallet: "0" or the grouped sum, no sprite.
std::string FormatBalance(long long money);

}  // namespace sv
