#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ads.hpp"
#include "platform/ads/house_ads_sdk.hpp"
#include "platform/input/input_event.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::ads::AdResult;
using platform::ads::AdType;
using platform::ads::HouseAdsSdk;

const std::string kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

// Every event of the SDK with the game time it came at.
struct Recorder {
    struct Line {
        std::string what;
        double at;
    };
    std::vector<Line> lines;
    platform::Runtime& rt;

    Recorder(platform::ads::AdsSdk& sdk, platform::Runtime& runtime) : rt(runtime) {
        sdk.Initialised.AddListener([this] { Add("initialised"); }, 1);
        sdk.Loaded.AddListener([this](AdType t) { Add("loaded " + Name(t)); }, 1);
        sdk.Shown.AddListener([this](AdType t) { Add("shown " + Name(t)); }, 1);
        sdk.Finished.AddListener([this](AdType t, AdResult r) { Add("finished " + Name(t) + " " + Name(r)); }, 1);
        sdk.Closed.AddListener([this](AdType t) { Add("closed " + Name(t)); }, 1);
    }
    static std::string Name(AdType t) { return t == AdType::Interstitial ? "interstitial" : "rewarded"; }
    static std::string Name(AdResult r) {
        return r == AdResult::Completed ? "completed" : r == AdResult::ClosedEarly ? "closed-early" : "failed";
    }
    void Add(std::string what) { lines.push_back({std::move(what), rt.Time()}); }
    std::vector<std::string> What() const {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.what);
        return out;
    }
    double At(const std::string& what) const {
        for (const auto& l : lines) {
            if (l.what == what) return l.at;
        }
        return -1;
    }
};

void Init(HouseAdsSdk& sdk) {
    sdk.Initialise(kKey, {AdType::Interstitial, AdType::RewardedVideo}, platform::ads::AdsSettings{});
}

TEST(AdsHouseSdk, InitialisesThenLoadsBothAdsAfterTheirDelaysOnTheGameClock) {
    testing_support::TestRuntime rt;
    HouseAdsSdk sdk;
    Recorder rec(sdk, rt.Runtime());
    rt.Advance(0.25);
    const double start = rt.Runtime().Time();
    Init(sdk);
    EXPECT_FALSE(sdk.IsInitialised(AdType::RewardedVideo));
    rt.Advance(0.45);
    EXPECT_FALSE(sdk.IsInitialised(AdType::RewardedVideo)) << "initialised before its delay";
    rt.Advance(2.0);
    EXPECT_EQ(rec.What(), (std::vector<std::string>{"initialised", "loaded interstitial", "loaded rewarded"}));
    EXPECT_DOUBLE_EQ(rec.At("initialised") - start, HouseAdsSdk::kInitialiseSeconds);
    EXPECT_DOUBLE_EQ(rec.At("loaded rewarded") - rec.At("initialised"), HouseAdsSdk::kLoadSeconds);
    EXPECT_DOUBLE_EQ(rec.At("loaded interstitial") - rec.At("initialised"), HouseAdsSdk::kLoadSeconds);
    EXPECT_TRUE(sdk.IsInitialised(AdType::Interstitial));
    EXPECT_TRUE(sdk.CanShow(AdType::RewardedVideo, "default"));
    EXPECT_FALSE(sdk.CanShow(AdType::RewardedVideo, "elsewhere"));

    // Asking again changes nothing.
    Init(sdk);
    rt.Advance(2.0);
    EXPECT_EQ(rec.lines.size(), 3u);
}

TEST(AdsHouseSdk, ARewardedVideoPlaysItsFixedTimeThenTheNextOneLoads) {
    testing_support::TestRuntime rt;
    HouseAdsSdk sdk;
    Init(sdk);
    rt.Advance(1.6);
    Recorder rec(sdk, rt.Runtime());
    const double start = rt.Runtime().Time();
    ASSERT_TRUE(sdk.Show(AdType::RewardedVideo, "default"));
    ASSERT_TRUE(sdk.Showing().has_value());
    EXPECT_EQ(sdk.Showing()->type, AdType::RewardedVideo);
    EXPECT_FALSE(sdk.IsLoaded(AdType::RewardedVideo)) << "a shown ad is used up";
    EXPECT_FALSE(sdk.CanShow(AdType::Interstitial, "default")) << "one ad at a time";

    rt.Advance(HouseAdsSdk::kRewardedVideoPlaySeconds + HouseAdsSdk::kLoadSeconds + 0.1);
    EXPECT_EQ(rec.What(), (std::vector<std::string>{"shown rewarded", "finished rewarded completed", "closed rewarded",
                                                    "loaded rewarded"}));
    EXPECT_DOUBLE_EQ(rec.At("finished rewarded completed") - start, HouseAdsSdk::kRewardedVideoPlaySeconds);
    EXPECT_FALSE(sdk.Showing().has_value());
}

TEST(AdsHouseSdk, ClosingEarlyEndsTheAdAtOnceAndItsPlayTimeNoLongerCounts) {
    testing_support::TestRuntime rt;
    HouseAdsSdk sdk;
    Init(sdk);
    rt.Advance(1.6);
    Recorder rec(sdk, rt.Runtime());
    ASSERT_TRUE(sdk.Show(AdType::RewardedVideo, "default"));
    rt.Advance(1.0);
    sdk.CloseShowing();
    // A second video shown right after must not be cut short by the first one's end.
    rt.Advance(HouseAdsSdk::kLoadSeconds + 0.1);
    ASSERT_TRUE(sdk.Show(AdType::RewardedVideo, "default"));
    rt.Advance(HouseAdsSdk::kRewardedVideoPlaySeconds - 0.5);
    EXPECT_EQ(rec.What(), (std::vector<std::string>{"shown rewarded", "finished rewarded closed-early",
                                                    "closed rewarded", "loaded rewarded", "shown rewarded"}));
    rt.Advance(1.0);
    EXPECT_EQ(rec.What().back(), "closed rewarded");
}

TEST(AdsHouseSdk, AShowThatCannotStartReportsFailureBeforeItReturns) {
    testing_support::TestRuntime rt;
    HouseAdsSdk sdk;
    Recorder rec(sdk, rt.Runtime());
    Init(sdk);
    EXPECT_FALSE(sdk.Show(AdType::RewardedVideo, "default"));  // nothing loaded yet
    EXPECT_EQ(rec.What(), (std::vector<std::string>{"finished rewarded failed"}));
    EXPECT_FALSE(sdk.Showing().has_value());
}

TEST(AdsHouseSdk, OfflineNeverInitialisesUntilBackOnline) {
    testing_support::TestRuntime rt;
    std::unique_ptr<platform::ads::AdsSdk> previous = platform::ads::Install(nullptr);
    platform::ads::AdsSdk& installed = platform::ads::Install(platform::ads::Mode::Offline);
    Recorder offlineRec(installed, rt.Runtime());
    installed.Initialise(kKey, {AdType::Interstitial, AdType::RewardedVideo}, {});
    rt.Advance(30.0);
    EXPECT_TRUE(offlineRec.lines.empty());
    EXPECT_FALSE(installed.IsInitialised(AdType::RewardedVideo));
    EXPECT_FALSE(installed.CanShow(AdType::RewardedVideo, "default"));

    // Going offline while initialising holds it; coming back finishes it.
    HouseAdsSdk sdk;
    Recorder rec(sdk, rt.Runtime());
    Init(sdk);
    sdk.SetOffline(true);
    rt.Advance(5.0);
    EXPECT_TRUE(rec.lines.empty());
    sdk.SetOffline(false);
    rt.Advance(HouseAdsSdk::kInitialiseSeconds + HouseAdsSdk::kLoadSeconds + 0.1);
    EXPECT_EQ(rec.What(), (std::vector<std::string>{"initialised", "loaded interstitial", "loaded rewarded"}));
    platform::ads::Install(std::move(previous));
}

TEST(AdsHouseSdk, AMalformedApplicationKeyIsRefusedOutLoud) {
    testing_support::TestRuntime rt;
    for (const std::string& key : {std::string(""), std::string(47, 'a'), std::string(48, 'A'), std::string(49, 'a'),
                                   std::string(47, '0') + "g"}) {
        SCOPED_TRACE(key);
        HouseAdsSdk sdk;
        platform::log::ScopedLogCapture log;
        sdk.Initialise(key, {AdType::RewardedVideo}, {});
        rt.Advance(2.0);
        EXPECT_FALSE(sdk.IsInitialised(AdType::RewardedVideo));
        EXPECT_TRUE(log.Contains(platform::log::Level::Error, "application key"));
    }
    EXPECT_TRUE(HouseAdsSdk::ValidAppKey(kKey));
}

TEST(AdsHouseSdk, KeepsGoingAcrossASceneLoad) {
    testing_support::TestRuntime rt;
    rt.Runtime().Scenes().RegisterScene("A", [](platform::World& w) { w.CreateObject("a"); });
    rt.Runtime().Scenes().RegisterScene("B", [](platform::World& w) { w.CreateObject("b"); });
    ASSERT_TRUE(rt.Runtime().LoadSceneNow("A"));
    HouseAdsSdk sdk;
    Recorder rec(sdk, rt.Runtime());
    Init(sdk);
    rt.Advance(1.0);
    ASSERT_TRUE(rt.Runtime().LoadSceneNow("B"));  // the ads are still loading
    rt.Advance(1.0);
    EXPECT_EQ(rec.What(), (std::vector<std::string>{"initialised", "loaded interstitial", "loaded rewarded"}));

    // An ad on show stays on show, overlay and all, while the game changes scenes.
    ASSERT_TRUE(sdk.Show(AdType::RewardedVideo, "default"));
    ASSERT_TRUE(rt.Runtime().LoadSceneNow("A"));
    rt.RunFrames(1);
    EXPECT_NE(sdk.Overlay(), nullptr);
    rt.Advance(HouseAdsSdk::kRewardedVideoPlaySeconds);
    EXPECT_EQ(rec.What().back(), "closed rewarded");
    EXPECT_EQ(rec.What()[rec.What().size() - 2], "finished rewarded completed");
    EXPECT_EQ(sdk.Overlay(), nullptr);
}

TEST(AdsHouseSdk, ParsesTheCommandLineChoice) {
    EXPECT_EQ(platform::ads::ParseMode("local"), platform::ads::Mode::Local);
    EXPECT_EQ(platform::ads::ParseMode("offline"), platform::ads::Mode::Offline);
    EXPECT_EQ(platform::ads::ParseMode("Offline"), std::nullopt);
    EXPECT_EQ(platform::ads::ParseMode(""), std::nullopt);
}

// The overlay objects under the ads' own object (which outlives scenes).
int OverlaysOnShow(platform::World& world) {
    int count = 0;
    std::vector<platform::ads::HouseAdsOverlay*> all;
    world.PersistentRoot().GetComponentsInChildren<platform::ads::HouseAdsOverlay>(all);
    for (auto* overlay : all) count += !overlay->Object().PendingDestroy();
    return count;
}

TEST(AdsHouseSdk, AShownAdCoversTheGameCountsDownAndItsButtonClosesIt) {
    testing_support::TestRuntime rt;
    platform::UiSystem ui{rt.Runtime(), nullptr};
    HouseAdsSdk sdk;
    Init(sdk);
    rt.Advance(1.6);
    Recorder rec(sdk, rt.Runtime());
    EXPECT_EQ(OverlaysOnShow(rt.World()), 0);

    ASSERT_TRUE(sdk.Show(AdType::RewardedVideo, "default"));
    ASSERT_NE(sdk.Overlay(), nullptr);
    EXPECT_EQ(OverlaysOnShow(rt.World()), 1);
    EXPECT_EQ(sdk.Overlay()->CountdownText(), "Осталось 3 с");
    rt.Advance(1.2);
    EXPECT_EQ(sdk.Overlay()->CountdownText(), "Осталось 2 с");

    ui.Refresh();
    const platform::Rect view = ui.Viewport();
    platform::SceneObject* hit = ui.HitTest({view.x + view.width / 2, view.y + 10});
    ASSERT_NE(hit, nullptr);
    while (hit->Parent() && hit->Name() != platform::ads::HouseAdsOverlay::kObjectName) hit = hit->Parent();
    EXPECT_EQ(hit->Name(), platform::ads::HouseAdsOverlay::kObjectName) << "the game beneath cannot be pressed";

    std::string error;
    auto close = ui.Find("text=Закрыть без награды", true, error);
    ASSERT_TRUE(close.has_value()) << error;
    ui.Input().Push(platform::InputEvent::PointerDown(close->center));
    ui.Input().Push(platform::InputEvent::PointerUp(close->center));
    ui.ProcessInput();
    EXPECT_EQ(rec.What(),
              (std::vector<std::string>{"shown rewarded", "finished rewarded closed-early", "closed rewarded"}));
    EXPECT_EQ(sdk.Overlay(), nullptr);
    rt.RunFrames(1);
    EXPECT_EQ(OverlaysOnShow(rt.World()), 0);

    // An interstitial that plays to its end takes its overlay with it.
    ASSERT_TRUE(sdk.Show(AdType::Interstitial, "default"));
    ui.Refresh();
    EXPECT_TRUE(ui.Find("text=Закрыть", true, error).has_value()) << error;
    rt.Advance(HouseAdsSdk::kInterstitialPlaySeconds + 0.05);
    EXPECT_EQ(rec.What().back(), "closed interstitial");
    EXPECT_EQ(OverlaysOnShow(rt.World()), 0);

    // The back button closes an ad too.
    rt.Advance(HouseAdsSdk::kLoadSeconds);
    ASSERT_TRUE(sdk.Show(AdType::RewardedVideo, "default"));
    ui.Refresh();
    ui.Input().Push(platform::InputEvent::KeyDown(platform::Key::Escape));
    ui.ProcessInput();
    EXPECT_EQ(rec.What()[rec.What().size() - 2], "finished rewarded closed-early");
}

TEST(AdsHouseSdk, TheCountdownShowsWholeSecondsLeftRoundedUp) {
    const std::pair<double, const char*> cases[] = {
        {3.0, "Осталось 3 с"}, {2.01, "Осталось 3 с"}, {2.0, "Осталось 2 с"},
        {0.2, "Осталось 1 с"}, {0.0, "Осталось 0 с"},  {-0.5, "Осталось 0 с"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(platform::ads::HouseAdsOverlay::CountdownFor(left), text) << left;
}

}  // namespace
