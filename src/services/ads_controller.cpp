#include "services/ads_controller.hpp"

#include "core/event_bus.hpp"
#include "core/signals_common.hpp"
#include "platform/ads/ads.hpp"

namespace sv {
namespace {
using platform::ads::AdResult;
using platform::ads::AdType;
using platform::ads::kDefaultPlacement;
}  // namespace

AdsController::~AdsController() { ClearAdsCallbacks(); }

void AdsController::OnDestroy() { ClearAdsCallbacks(); }

void AdsController::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    platform::ads::AdsSdk& sdk = platform::ads::Current();
    if (!sdk.IsInitialised(AdType::Interstitial) || !sdk.IsInitialised(AdType::RewardedVideo)) {
        platform::ads::AdsSettings settings;
        settings.logLevel = platform::ads::LogLevel::None;
        settings.testing = isTesting;
        settings.useSafeArea = true;
        settings.locationTracking = false;
        settings.muteVideosIfCallsMuted = true;
        settings.childDirected = false;
        sdk.Initialise(appKey, {AdType::Interstitial, AdType::RewardedVideo}, settings);
    }
    SetAdsCallbacks();
}

void AdsController::SetAdsCallbacks() {
    if (_callbacksSet) return;
    platform::ads::AdsSdk& sdk = platform::ads::Current();
    const platform::ListenerToken token = platform::Token(this);
    sdk.Initialised.AddListener([this] { OnInitializationFinished(); }, token);
    sdk.Closed.AddListener([this](AdType type) { OnInterstitialClosed(type); }, token);
    sdk.Loaded.AddListener([this](AdType type) { OnRewardedVideoLoaded(type); }, token);
    sdk.Finished.AddListener([this](AdType type, AdResult result) { OnRewardedVideoFinished(type, result); },
                             token);
    _callbacksSet = true;
}

void AdsController::ClearAdsCallbacks() {
    if (!_callbacksSet) return;
    _callbacksSet = false;
    // At exit the SDK may be gone already; there is then nothing to detach.
    platform::ads::AdsSdk* sdk = platform::ads::Find();
    if (!sdk) return;
    const platform::ListenerToken token = platform::Token(this);
    sdk->Initialised.RemoveListener(token);
    sdk->Closed.RemoveListener(token);
    sdk->Loaded.RemoveListener(token);
    sdk->Finished.RemoveListener(token);
}

void AdsController::ShowInterstitial() {
    platform::ads::AdsSdk& sdk = platform::ads::Current();
    if (sdk.IsLoaded(AdType::Interstitial) && sdk.CanShow(AdType::Interstitial, kDefaultPlacement) &&
        !sdk.IsPrecache(AdType::Interstitial)) {
        sdk.Show(AdType::Interstitial, kDefaultPlacement);
    } else if (!sdk.IsAutoCache(AdType::Interstitial)) {
        sdk.Cache(AdType::Interstitial);
    }
}

void AdsController::ShowRewardedVideo(AdRewards adReward) {
    platform::ads::AdsSdk& sdk = platform::ads::Current();
    if (sdk.IsLoaded(AdType::RewardedVideo) && sdk.CanShow(AdType::RewardedVideo, kDefaultPlacement)) {
        _currentAdReward = adReward;
        sdk.Show(AdType::RewardedVideo, kDefaultPlacement);  // a failure comes back as an event
        return;
    }
    if (!sdk.IsAutoCache(AdType::RewardedVideo)) sdk.Cache(AdType::RewardedVideo);
    // The earlier reward stays; the one asked for is refused out loud.
    PublishFailure(adReward);
}

void AdsController::ShowRewardedVideo() {
    if (!TryShowRewardedVideo()) PublishFailure(_currentAdReward);
}

void AdsController::ShowRewardedVideo(const std::function<void()>&) { ShowRewardedVideo(); }

bool AdsController::TryShowRewardedVideo() {
    platform::ads::AdsSdk& sdk = platform::ads::Current();
    if (sdk.IsLoaded(AdType::RewardedVideo) && sdk.CanShow(AdType::RewardedVideo, kDefaultPlacement)) {
        sdk.Show(AdType::RewardedVideo, kDefaultPlacement);
        return true;
    }
    if (!sdk.IsAutoCache(AdType::RewardedVideo)) sdk.Cache(AdType::RewardedVideo);
    return false;
}

bool AdsController::IsAdsInitialized() const { return platform::ads::Current().IsInitialised(AdType::RewardedVideo); }

bool AdsController::isRewardedVideoAdLoaded() const {
    return platform::ads::Current().IsLoaded(AdType::RewardedVideo);
}

bool AdsController::isInterstitialAdLoaded() const { return platform::ads::Current().IsLoaded(AdType::Interstitial); }

bool AdsController::IsRewardedVideoCanShow() const {
    return platform::ads::Current().CanShow(AdType::RewardedVideo, kDefaultPlacement);
}

void AdsController::OnInitializationFinished() {
    if (_eventBus) _eventBus->Invoke(AdsInitializedSignal{});
}

void AdsController::OnInterstitialClosed(AdType type) {
    if (type == AdType::Interstitial && _eventBus) _eventBus->Invoke(InterstitialClosedSignal{});
}

void AdsController::OnRewardedVideoLoaded(AdType type) {
    if (type == AdType::RewardedVideo && _eventBus) _eventBus->Invoke(RewardedVideoLoadedSignal{});
}

void AdsController::OnRewardedVideoFinished(AdType type, AdResult result) {
    if (type != AdType::RewardedVideo || !_eventBus) return;
    if (result != AdResult::Completed) {
        PublishFailure(_currentAdReward);
        return;
    }
    // The reward stays set: a later video shown without a reward of its own
    // earns the same.
    switch (_currentAdReward) {
        case AdRewards::SponsorHelp: _eventBus->Invoke(RewardSponsorHelpSignal{}); break;
        case AdRewards::TryingAttempts: _eventBus->Invoke(RewardTryingAttemptsSignal{}); break;
        case AdRewards::None: break;
    }
}

void AdsController::PublishFailure(AdRewards reward) {
    if (reward == AdRewards::None || !_eventBus) return;
    _eventBus->Invoke(RewardedVideoFailedSignal{reward});
}

}  // namespace sv
