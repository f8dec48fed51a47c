#pragma once
// The clock of the house ads: a component on a scene object that survives
// scene loads, so an ad that is loading or playing goes on while the game
// changes scenes. It only waits; what happens when a wait ends is the SDK's.

#include <cstdint>
#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/routine.hpp"

namespace platform::ads {

class HouseAdsSdk;

enum class HouseAdsStep { FinishInitialising, FinishLoadingInterstitial, FinishLoadingRewardedVideo, FinishShowing };

class HouseAdsPlayer final : public Named<HouseAdsPlayer, Component> {
public:
    // The SDK tells the player when it goes away (Forget), so the pointer
    // never outlives it.
    explicit HouseAdsPlayer(HouseAdsSdk* sdk) : _sdk(sdk) {}

    // Hands the step back to the SDK after the given seconds of game time;
    // false when it cannot wait (the object is going away).
    bool Schedule(HouseAdsStep step, std::uint64_t ticket, double seconds);
    // The SDK is going away: nothing pending is handed back any more.
    void Forget();

protected:
    void OnDestroy() override;

private:
    Routine After(double seconds, HouseAdsStep step, std::uint64_t ticket);

    HouseAdsSdk* _sdk;
};

}  // namespace platform::ads
