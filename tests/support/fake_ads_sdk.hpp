#pragma once
// A scripted ads SDK for tests: its state is set by the test, its calls are
// recorded, and the test raises its events when it wants them.
//
//   testing_support::ScopedFakeAdsSdk ads;       // installed for this test
//   ads->SetLoaded(AdType::RewardedVideo);        // raises Loaded
//   controller.ShowRewardedVideo(sv::AdRewards::SponsorHelp);
//   ads->FinishShowing(AdResult::Completed);      // raises Finished, Closed

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads_sdk.hpp"

namespace testing_support {

class FakeAdsSdk final : public platform::ads::AdsSdk {
public:
    using AdType = platform::ads::AdType;
    using AdResult = platform::ads::AdResult;

    void Initialise(std::string appKey, std::vector<AdType> types, platform::ads::AdsSettings settings) override;
    bool IsInitialised(AdType type) const override { return At(type).initialised; }
    bool IsLoaded(AdType type) const override { return At(type).loaded; }
    bool CanShow(AdType type, std::string_view placement) const override;
    bool IsPrecache(AdType type) const override { return At(type).precache; }
    bool IsAutoCache(AdType type) const override { return At(type).autoCache; }
    void SetAutoCache(AdType type, bool autoCache) override { At(type).autoCache = autoCache; }
    void Cache(AdType type) override { cacheCalls.push_back(type); }
    bool Show(AdType type, std::string_view placement) override;

    // Scripting. Each raises the event a real SDK would.
    void FinishInitialising();                  // every type named at Initialise
    void SetLoaded(AdType type);                // raises Loaded
    void FinishShowing(AdResult result);        // the ad on screen ends: Finished, then Closed
    // Quiet state changes, no event.
    void SetInitialised(AdType type, bool value) { At(type).initialised = value; }
    void SetLoadedQuietly(AdType type, bool value) { At(type).loaded = value; }
    void SetPrecache(AdType type, bool value) { At(type).precache = value; }
    void SetShowRefused(AdType type, bool value) { At(type).refuseShow = value; }  // CanShow false
    void SetShowFails(bool value) { showFails = value; }  // Show starts nothing, reports FailedToShow

    // What the game asked.
    int initialiseCalls = 0;
    std::string appKey;
    std::vector<AdType> initialisedTypes;
    platform::ads::AdsSettings settings;
    std::vector<AdType> cacheCalls;
    std::vector<AdType> shows;  // ads that started
    std::optional<AdType> showing;
    bool showFails = false;

private:
    struct State {
        bool initialised = false;
        bool loaded = false;
        bool precache = false;
        bool autoCache = true;
        bool refuseShow = false;
    };
    State& At(AdType type) { return _states[static_cast<std::size_t>(type)]; }
    const State& At(AdType type) const { return _states[static_cast<std::size_t>(type)]; }
    std::array<State, 2> _states;
};

// Installs a fresh FakeAdsSdk as the SDK of the run and puts the previous one
// back when it goes.
class ScopedFakeAdsSdk {
public:
    ScopedFakeAdsSdk();
    ~ScopedFakeAdsSdk();
    ScopedFakeAdsSdk(const ScopedFakeAdsSdk&) = delete;
    ScopedFakeAdsSdk& operator=(const ScopedFakeAdsSdk&) = delete;

    FakeAdsSdk& Sdk() { return *_sdk; }
    FakeAdsSdk* operator->() { return _sdk; }

private:
    FakeAdsSdk* _sdk;
    std::unique_ptr<platform::ads::AdsSdk> _previous;
};

}  // namespace testing_support
