#pragma once
// The game's one link to the ads SDK, one per scene.
//
// The first controller of the run initialises the SDK; later scenes find it
// initialised and only attach their handlers. The handlers turn the SDK's
// events into signals on this scene's bus and are detached at teardown, so
// only the scene on screen hears about an ad that ends after a scene change.
//
// A rewarded video watched to the end grants the reward named by the last
// ShowRewardedVideo(reward) that started one. One that cannot be shown, or is
// closed before its end, grants nothing and raises RewardedVideoFailedSignal
// with the reward it was asked for, so the feature waiting on it can go on.

#include <functional>
#include <string>
#include <string_view>

#include "core/service_locator.hpp"
#include "platform/ads/ads_sdk.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "services/ad_rewards.hpp"
#include "services/ads_build_settings.hpp"

namespace sv {

class EventBus;

class AdsController : public platform::Named<AdsController, platform::Component>, public IService {
public:
    AdsController() = default;
    ~AdsController() override;

    // Settings of the component.
    bool isTesting = ads_build_settings::kTesting;
    std::string appKey = std::string(ads_build_settings::kApplicationKey);

    void Init();

    // Shows an interstitial if one is ready; nothing is reported otherwise.
    void ShowInterstitial();
    // Shows a rewarded video if one is ready and remembers what it earns.
    void ShowRewardedVideo(AdRewards adReward);
    // Show like the above but keep the reward as it is; the action is neither
    // kept nor called.
    void ShowRewardedVideo();
    void ShowRewardedVideo(const std::function<void()>& rewardedVideoFinishedAction);

    bool IsAdsInitialized() const;  // for rewarded video
    bool isRewardedVideoAdLoaded() const;
    bool isInterstitialAdLoaded() const;
    bool IsRewardedVideoCanShow() const;  // in the default placement, now

    AdRewards CurrentAdReward() const { return _currentAdReward; }

protected:
    void OnDestroy() override;

private:
    void SetAdsCallbacks();
    void ClearAdsCallbacks();
    // Shows a rewarded video; false when none could be started.
    bool TryShowRewardedVideo();

    void OnInitializationFinished();
    void OnInterstitialClosed(platform::ads::AdType type);
    void OnRewardedVideoLoaded(platform::ads::AdType type);
    void OnRewardedVideoFinished(platform::ads::AdType type, platform::ads::AdResult result);
    void PublishFailure(AdRewards reward);

    EventBus* _eventBus = nullptr;
    AdRewards _currentAdReward = AdRewards::None;
    bool _callbacksSet = false;
};

}  // namespace sv
