#include "platform/ads/house_ads_player.hpp"

#include "platform/ads/house_ads_sdk.hpp"

namespace platform::ads {

bool HouseAdsPlayer::Schedule(HouseAdsStep step, std::uint64_t ticket, double seconds) {
    return static_cast<bool>(StartRoutine(After(seconds, step, ticket)));
}

void HouseAdsPlayer::Forget() {
    _sdk = nullptr;
    StopAllRoutines();
}

void HouseAdsPlayer::OnDestroy() {
    // The run is ending (or the object was removed): what was pending is lost.
    if (_sdk) _sdk->PlayerGone();
    _sdk = nullptr;
}

Routine HouseAdsPlayer::After(double seconds, HouseAdsStep step, std::uint64_t ticket) {
    co_await Wait(seconds);
    if (_sdk) _sdk->RunStep(step, ticket);
}

}  // namespace platform::ads
