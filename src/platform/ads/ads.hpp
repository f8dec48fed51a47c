#pragma once
// The ads SDK of this run. The program picks it once at start from the
// command line (--ads local|offline); tests put in a scripted one.
//
//   platform::ads::Install(*platform::ads::ParseMode(commandLine.ads));
//   platform::ads::Current().IsLoaded(platform::ads::AdType::RewardedVideo);

#include <memory>
#include <optional>
#include <string_view>

#include "platform/ads/ads_sdk.hpp"

namespace platform::ads {

enum class Mode { Local, Offline };

// "local" or "offline"; nothing for any other text.
std::optional<Mode> ParseMode(std::string_view text);

// Makes a fresh house ads SDK the SDK of this run (offline: one that never
// initialises) and returns it.
AdsSdk& Install(Mode mode);

// Makes the given SDK the SDK of this run and hands back the previous one
// (empty when there was none). Tests use this to put in a scripted SDK and to
// restore the previous one afterwards.
std::unique_ptr<AdsSdk> Install(std::unique_ptr<AdsSdk> sdk);

// The SDK of this run. When nothing was installed, a house SDK is made on
// first use, so a run without a choice behaves as "--ads local" (and made
// afresh for another engine with another user folder, as each test has).
AdsSdk& Current();

// The installed SDK, or null; never installs one (for teardown at exit).
AdsSdk* Find();

}  // namespace platform::ads
