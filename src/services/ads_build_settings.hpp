#pragma once
// The build's ads settings: the key that names this game to the ads SDK and
// whether the SDK runs in its test mode. AdsController starts from these; a
// scene may give its controller other values.

#include <string_view>

namespace sv::ads_build_settings {

// 48 lowercase hexadecimal characters.
inline constexpr std::string_view kApplicationKey = "ed97793ff81dbfaf239b4f67fd70e13e7809259d19eda333";

#ifdef NDEBUG
inline constexpr bool kTesting = false;
#else
inline constexpr bool kTesting = true;
#endif

}  // namespace sv::ads_build_settings
