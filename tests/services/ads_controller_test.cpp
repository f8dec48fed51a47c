#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "platform/ads/ads.hpp"
#include "platform/ads/house_ads_sdk.hpp"
#include "services/ads_controller.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::ads::AdResult;
using platform::ads::AdType;
using sv::AdRewards;

// What reached one scene's bus, in order.
struct Heard {
    std::vector<std::string> lines;
    void Initialized(const sv::AdsInitializedSignal&) { lines.push_back("initialized"); }
    void Loaded(const sv::RewardedVideoLoadedSignal&) { lines.push_back("rewarded loaded"); }
    void Interstitial(const sv::InterstitialClosedSignal&) { lines.push_back("interstitial closed"); }
    void Attempts(const sv::RewardTryingAttemptsSignal&) { lines.push_back("reward attempts"); }
    void Sponsor(const sv::RewardSponsorHelpSignal&) { lines.push_back("reward sponsor"); }
    void Failed(const sv::RewardedVideoFailedSignal& s) {
        lines.push_back("failed " + std::to_string(static_cast<int>(s.Reward)));
    }
    void Listen(sv::EventBus& bus) {
        bus.Subscribe<sv::AdsInitializedSignal>(this, &Heard::Initialized);
        bus.Subscribe<sv::RewardedVideoLoadedSignal>(this, &Heard::Loaded);
        bus.Subscribe<sv::InterstitialClosedSignal>(this, &Heard::Interstitial);
        bus.Subscribe<sv::RewardTryingAttemptsSignal>(this, &Heard::Attempts);
        bus.Subscribe<sv::RewardSponsorHelpSignal>(this, &Heard::Sponsor);
        bus.Subscribe<sv::RewardedVideoFailedSignal>(this, &Heard::Failed);
    }
};

// One scene: a bus in a fresh registry and an initialised controller.
struct Scene {
    sv::EventBus bus;
    Heard heard;
    sv::AdsController* ads = nullptr;

    explicit Scene(platform::World& world) {
        sv::ServiceLocator::Initialize();
        sv::ServiceLocator::Current().Register<sv::EventBus>(&bus);
        heard.Listen(bus);
        ads = &world.CreateObject("AdsController").AddComponent<sv::AdsController>();
        ads->Init();
    }
};

struct AdsControllerTest : ::testing::Test {
    testing_support::TestRuntime rt;
    testing_support::ScopedFakeAdsSdk sdk;

    // Initialised, with a rewarded video (and an interstitial) ready.
    void Ready() {
        sdk->FinishInitialising();
        sdk->SetLoaded(AdType::RewardedVideo);
        sdk->SetLoaded(AdType::Interstitial);
    }
};

TEST_F(AdsControllerTest, TheFirstControllerInitialisesTheSdkAndLaterScenesDoNot) {
    Scene menu(rt.World());
    EXPECT_EQ(sdk->initialiseCalls, 1);
    EXPECT_EQ(sdk->appKey, std::string(sv::ads_build_settings::kApplicationKey));
    EXPECT_TRUE(platform::ads::HouseAdsSdk::ValidAppKey(sdk->appKey));
    EXPECT_EQ(sdk->initialisedTypes, (std::vector<AdType>{AdType::Interstitial, AdType::RewardedVideo}));
    EXPECT_EQ(sdk->settings.logLevel, platform::ads::LogLevel::None);
    EXPECT_EQ(sdk->settings.testing, menu.ads->isTesting);
    EXPECT_TRUE(sdk->settings.useSafeArea);
    EXPECT_FALSE(sdk->settings.locationTracking);
    EXPECT_TRUE(sdk->settings.muteVideosIfCallsMuted);
    EXPECT_FALSE(sdk->settings.childDirected);

    sdk->FinishInitialising();
    EXPECT_EQ(menu.heard.lines, (std::vector<std::string>{"initialized"}));
    platform::SceneObject::Destroy(menu.ads->Object());
    rt.RunFrames(1);

    Scene game(rt.World());
    EXPECT_EQ(sdk->initialiseCalls, 1) << "the game scene finds the SDK initialised";
}

TEST_F(AdsControllerTest, SdkEventsBecomeSignalsOfTheirOwnKindOnly) {
    Scene scene(rt.World());
    sdk->FinishInitialising();
    sdk->SetLoaded(AdType::Interstitial);  // nobody waits for interstitials to load
    sdk->SetLoaded(AdType::RewardedVideo);
    scene.ads->ShowInterstitial();
    sdk->FinishShowing(AdResult::Completed);
    EXPECT_EQ(scene.heard.lines, (std::vector<std::string>{"initialized", "rewarded loaded", "interstitial closed"}));
}

TEST_F(AdsControllerTest, AWatchedVideoGrantsExactlyTheRewardItWasShownFor) {
    struct Case {
        AdRewards reward;
        const char* heard;
    };
    for (const Case c :
         {Case{AdRewards::TryingAttempts, "reward attempts"}, Case{AdRewards::SponsorHelp, "reward sponsor"}}) {
        Scene scene(rt.World());
        Ready();
        scene.heard.lines.clear();
        scene.ads->ShowRewardedVideo(c.reward);
        EXPECT_EQ(sdk->shows, std::vector<AdType>{AdType::RewardedVideo});
        sdk->FinishShowing(AdResult::Completed);
        EXPECT_EQ(scene.heard.lines, std::vector<std::string>{c.heard});
        EXPECT_EQ(scene.ads->CurrentAdReward(), c.reward) << "the reward stays set after the grant";
        sdk->shows.clear();
        platform::SceneObject::Destroy(scene.ads->Object());
        rt.RunFrames(1);
    }
}

TEST_F(AdsControllerTest, NoVideoReadyShowsNothingGrantsNothingAndSaysSo) {
    Scene scene(rt.World());
    Ready();
    scene.ads->ShowRewardedVideo(AdRewards::TryingAttempts);
    sdk->FinishShowing(AdResult::Completed);
    scene.heard.lines.clear();
    ASSERT_FALSE(sdk->IsLoaded(AdType::RewardedVideo));

    sdk->SetAutoCache(AdType::RewardedVideo, false);
    scene.ads->ShowRewardedVideo(AdRewards::SponsorHelp);
    EXPECT_EQ(sdk->shows.size(), 1u) << "nothing new was shown";
    EXPECT_EQ(sdk->cacheCalls, std::vector<AdType>{AdType::RewardedVideo}) << "without auto-caching it asks for one";
    EXPECT_EQ(scene.ads->CurrentAdReward(), AdRewards::TryingAttempts) << "the earlier reward stays";
    EXPECT_EQ(scene.heard.lines, std::vector<std::string>{"failed 2"});
}

TEST_F(AdsControllerTest, AVideoThatFailsOrIsClosedEarlyGrantsNothingAndSaysWhichRewardWasLost) {
    struct Case {
        const char* what;
        bool showFails;
        AdResult end;
    };
    for (const Case c :
         {Case{"closed early", false, AdResult::ClosedEarly}, Case{"failed to show", true, AdResult::FailedToShow}}) {
        SCOPED_TRACE(c.what);
        Scene scene(rt.World());
        Ready();
        scene.heard.lines.clear();
        sdk->SetShowFails(c.showFails);
        scene.ads->ShowRewardedVideo(AdRewards::SponsorHelp);
        sdk->FinishShowing(c.end);  // nothing on screen when the show failed
        EXPECT_EQ(scene.heard.lines, std::vector<std::string>{"failed 2"});
        sdk->SetShowFails(false);
        platform::SceneObject::Destroy(scene.ads->Object());
        rt.RunFrames(1);
    }
}

TEST_F(AdsControllerTest, TheRewardlessShowsKeepTheRewardAsItIs) {
    Scene scene(rt.World());
    Ready();
    scene.heard.lines.clear();
    scene.ads->ShowRewardedVideo();
    sdk->FinishShowing(AdResult::Completed);
    EXPECT_TRUE(scene.heard.lines.empty()) << "before any reward was asked for, a video earns nothing";
    EXPECT_EQ(scene.ads->CurrentAdReward(), AdRewards::None);

    // Every shown video is used up: each show below gets a fresh one.
    sdk->SetLoaded(AdType::RewardedVideo);
    scene.ads->ShowRewardedVideo(AdRewards::SponsorHelp);
    sdk->FinishShowing(AdResult::Completed);
    sdk->SetLoaded(AdType::RewardedVideo);
    bool called = false;
    scene.ads->ShowRewardedVideo([&] { called = true; });
    EXPECT_EQ(sdk->shows.size(), 3u);
    sdk->FinishShowing(AdResult::Completed);
    EXPECT_FALSE(called) << "the action is neither kept nor called";
    EXPECT_EQ(scene.ads->CurrentAdReward(), AdRewards::SponsorHelp);
    EXPECT_EQ(scene.heard.lines,
              (std::vector<std::string>{"rewarded loaded", "reward sponsor", "rewarded loaded", "reward sponsor"}))
        << "the rewardless show earns the reward last asked for";
}

TEST_F(AdsControllerTest, InterstitialsShowOnlyWhenReadyAndRealAndOtherwiseAreAskedFor) {
    Scene scene(rt.World());
    sdk->FinishInitialising();
    sdk->SetAutoCache(AdType::Interstitial, false);
    scene.ads->ShowInterstitial();  // none loaded
    EXPECT_TRUE(sdk->shows.empty());
    EXPECT_EQ(sdk->cacheCalls, std::vector<AdType>{AdType::Interstitial});

    sdk->SetLoaded(AdType::Interstitial);
    sdk->SetPrecache(AdType::Interstitial, true);
    scene.ads->ShowInterstitial();
    EXPECT_TRUE(sdk->shows.empty()) << "a precache ad is not shown";

    sdk->SetPrecache(AdType::Interstitial, false);
    EXPECT_TRUE(scene.ads->isInterstitialAdLoaded());
    scene.ads->ShowInterstitial();
    EXPECT_EQ(sdk->shows, std::vector<AdType>{AdType::Interstitial});
}

TEST_F(AdsControllerTest, QueriesAskTheSdk) {
    Scene scene(rt.World());
    EXPECT_FALSE(scene.ads->IsAdsInitialized());
    EXPECT_FALSE(scene.ads->isRewardedVideoAdLoaded());
    Ready();
    EXPECT_TRUE(scene.ads->IsAdsInitialized());
    EXPECT_TRUE(scene.ads->isRewardedVideoAdLoaded());
    EXPECT_TRUE(scene.ads->IsRewardedVideoCanShow());
    sdk->SetShowRefused(AdType::RewardedVideo, true);
    EXPECT_TRUE(scene.ads->isRewardedVideoAdLoaded());
    EXPECT_FALSE(scene.ads->IsRewardedVideoCanShow());
}

TEST_F(AdsControllerTest, AfterASceneChangeOnlyTheSceneOnScreenHearsTheAdEnd) {
    auto menu = std::make_unique<Scene>(rt.World());
    Ready();
    menu->ads->ShowInterstitial();
    platform::SceneObject::Destroy(menu->ads->Object());
    rt.RunFrames(1);
    menu->heard.lines.clear();

    Scene game(rt.World());
    sdk->FinishShowing(AdResult::Completed);
    EXPECT_TRUE(menu->heard.lines.empty());
    EXPECT_EQ(game.heard.lines, std::vector<std::string>{"interstitial closed"});
}

TEST_F(AdsControllerTest, TheSponsorsVideoThroughTheHouseAdsEndsInTheRewardAfterItsPlayTime) {
    std::unique_ptr<platform::ads::AdsSdk> fake =
        platform::ads::Install(std::make_unique<platform::ads::HouseAdsSdk>());
    {
        Scene scene(rt.World());
        rt.Advance(platform::ads::HouseAdsSdk::kInitialiseSeconds + platform::ads::HouseAdsSdk::kLoadSeconds + 0.05);
        EXPECT_EQ(scene.heard.lines, (std::vector<std::string>{"initialized", "rewarded loaded"}));
        ASSERT_TRUE(scene.ads->isRewardedVideoAdLoaded());
        scene.ads->ShowRewardedVideo(AdRewards::SponsorHelp);
        rt.Advance(platform::ads::HouseAdsSdk::kRewardedVideoPlaySeconds - 0.1);
        EXPECT_EQ(scene.heard.lines.size(), 2u);
        rt.Advance(0.2);
        EXPECT_EQ(scene.heard.lines.back(), "reward sponsor");
    }
    platform::ads::Install(std::move(fake));
}

// The house ads in place of the fake, for one test; the fake goes back after.
struct WithHouseAds {
    platform::ads::HouseAdsSdk* house;
    std::unique_ptr<platform::ads::AdsSdk> fake;
    explicit WithHouseAds(bool offline) {
        auto sdk = std::make_unique<platform::ads::HouseAdsSdk>(offline);
        house = sdk.get();
        fake = platform::ads::Install(std::move(sdk));
    }
    ~WithHouseAds() { platform::ads::Install(std::move(fake)); }
};

constexpr double kReady = platform::ads::HouseAdsSdk::kInitialiseSeconds + platform::ads::HouseAdsSdk::kLoadSeconds;

TEST_F(AdsControllerTest, ThroughTheHouseAdsEveryGameOverFindsAFreshInterstitial) {
    WithHouseAds house(false);
    Scene scene(rt.World());
    rt.Advance(kReady + 0.05);
    for (int gameOver = 1; gameOver <= 3; ++gameOver) {
        SCOPED_TRACE(gameOver);
        scene.heard.lines.clear();
        ASSERT_TRUE(scene.ads->isInterstitialAdLoaded());
        scene.ads->ShowInterstitial();
        EXPECT_FALSE(scene.ads->isInterstitialAdLoaded()) << "a shown ad is used up";
        rt.Advance(platform::ads::HouseAdsSdk::kInterstitialPlaySeconds + 0.05);
        EXPECT_EQ(scene.heard.lines, std::vector<std::string>{"interstitial closed"});
        EXPECT_FALSE(scene.ads->isInterstitialAdLoaded());
        rt.Advance(platform::ads::HouseAdsSdk::kLoadSeconds);  // the next one loads by itself
    }
}

TEST_F(AdsControllerTest, ThroughTheHouseAdsASponsorVideoClosedEarlyIsReportedAndEarnsNothing) {
    WithHouseAds house(false);
    Scene scene(rt.World());
    rt.Advance(kReady + 0.05);
    scene.heard.lines.clear();
    scene.ads->ShowRewardedVideo(AdRewards::SponsorHelp);
    rt.Advance(1.0);
    house.house->CloseShowing();
    rt.Advance(platform::ads::HouseAdsSdk::kRewardedVideoPlaySeconds);
    EXPECT_EQ(scene.heard.lines, (std::vector<std::string>{"failed 2", "rewarded loaded"}));
}

TEST_F(AdsControllerTest, OfflineNothingIsEverReadyAndEveryRequestIsAnsweredWithoutAnAd) {
    WithHouseAds house(true);
    Scene scene(rt.World());
    rt.Advance(30.0);
    EXPECT_FALSE(scene.ads->IsAdsInitialized());
    EXPECT_FALSE(scene.ads->isRewardedVideoAdLoaded());
    EXPECT_FALSE(scene.ads->isInterstitialAdLoaded());
    EXPECT_FALSE(scene.ads->IsRewardedVideoCanShow());
    scene.ads->ShowInterstitial();
    scene.ads->ShowRewardedVideo(AdRewards::TryingAttempts);
    rt.Advance(5.0);
    EXPECT_FALSE(house.house->Showing().has_value());
    EXPECT_EQ(scene.heard.lines, std::vector<std::string>{"failed 1"}) << "the trial dialog hears that no video came";
}

}  // namespace
