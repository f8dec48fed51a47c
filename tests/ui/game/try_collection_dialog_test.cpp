// The trial dialog opened from the game-over view: the button it offers by
// the ads' state, how it follows that state while open, and what Yes does.
// The label of the trial games left, with its Russian plural.

#include "ui/game/try_collection_dialog.hpp"

#include <gtest/gtest.h>

#include "core/event_bus.hpp"
#include "core/signals.hpp"
#include "services/ad_rewards.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/game/game_collection_trying_attempts_element.hpp"
#include "ui/game/game_over_stage.hpp"

namespace game_ui_test {
namespace {

using platform::ads::AdType;

struct Offer {
    bool noInternet, loading, yes;
};

void ExpectOffer(GameOverStage& stage, const Offer& expected) {
    EXPECT_EQ(stage.Shown("MessageNoInternet"), expected.noInternet) << "MessageNoInternet";
    EXPECT_EQ(stage.Shown("ButtonLoading"), expected.loading) << "ButtonLoading";
    EXPECT_EQ(stage.Shown("ButtonYes"), expected.yes) << "ButtonYes";
}

// A game of a collection being tried, its last trial game played, and the
// trial dialog opened from the game-over view.
struct TrialStage {
    explicit TrialStage(bool adsUp, bool videoReady) {
        stage.Ads().SetInitialised(AdType::RewardedVideo, adsUp);
        if (videoReady) stage.Ads().SetLoadedQuietly(AdType::RewardedVideo, true);
        stage.TakeTheMoney();
        stage.Press("TryButton");
        stage.Advance(1.0);  // the open animation
        dialog = sv::DialogManager::Topmost();
    }
    GameOverStage stage{{.collection = 1, .trials = 1}};
    sv::Dialog* dialog = nullptr;
};

TEST(TryCollectionDialog, OffersWhatTheAdsCanDoWhenItOpens) {
    struct Case {
        const char* name;
        bool adsUp, videoReady;
        Offer offer;
    };
    const Case cases[] = {
        {"no ads at all", false, false, {true, false, false}},
        {"video loading", true, false, {false, true, false}},
        {"video ready", true, true, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrialStage trial(c.adsUp, c.videoReady);
        ASSERT_NE(dynamic_cast<sv::TryCollectionDialog*>(trial.dialog), nullptr);
        ExpectOffer(trial.stage, c.offer);
    }
}

TEST(TryCollectionDialog, FollowsTheAdsWhileOpen) {
    TrialStage trial(false, false);
    ExpectOffer(trial.stage, {true, false, false});
    trial.stage.Bus().Invoke(sv::AdsInitializedSignal());
    ExpectOffer(trial.stage, {false, true, false});
    trial.stage.Bus().Invoke(sv::RewardedVideoLoadedSignal());
    ExpectOffer(trial.stage, {false, false, true});
}

TEST(TryCollectionDialog, YesStartsTheTrialVideoAndClosesOrSaysThereIsNoInternet) {
    {
        SCOPED_TRACE("a video can be shown");
        TrialStage trial(true, true);
        trial.stage.Press("ButtonYes");
        EXPECT_EQ(trial.stage.Ads().shows, std::vector<AdType>{AdType::RewardedVideo});
        trial.stage.Advance(1.5);  // the close animation
        EXPECT_EQ(sv::DialogManager::Topmost(), nullptr);
        // Watched to the end, the video grants the trial games to the view.
        trial.stage.Ads().FinishShowing(platform::ads::AdResult::Completed);
        EXPECT_TRUE(trial.stage.Shown("TryAgainButton"));
        EXPECT_EQ(trial.stage.TextOf("TryingAttemptsText"), "5 пробных попыток");
    }
    {
        SCOPED_TRACE("the video went away");
        TrialStage trial(true, true);
        trial.stage.Ads().SetShowRefused(AdType::RewardedVideo, true);
        trial.stage.Press("ButtonYes");
        EXPECT_TRUE(trial.stage.Ads().shows.empty());
        ExpectOffer(trial.stage, {true, false, false});
        EXPECT_EQ(sv::DialogManager::Topmost(), trial.dialog);
    }
}

TEST(TryCollectionDialog, NotNowClosesItAndItStopsListening) {
    TrialStage trial(false, false);
    trial.stage.Press("ButtonNo");
    trial.stage.Advance(1.5);
    EXPECT_EQ(sv::DialogManager::Topmost(), nullptr);
    // Destroyed after closing: the ads' signals reach nobody and nothing breaks.
    trial.stage.Bus().Invoke(sv::AdsInitializedSignal());
    trial.stage.Bus().Invoke(sv::RewardedVideoLoadedSignal());
}

TEST(GameCollectionTryingAttemptsElement, WritesTheNumberWithItsPlural) {
    struct Case {
        int attempts;
        const char* text;
    };
    const Case cases[] = {
        {1, "1 пробная попытка"},  {2, "2 пробных попытки"}, {3, "3 пробных попытки"}, {4, "4 пробных попытки"},
        {5, "5 пробных попыток"},  {0, "0 пробных попыток"}, {10, "10 пробных попыток"}, {11, "11 "},
        {12, "12 "},               {21, "21 "},               {-1, "-1 "},
    };
    for (const Case& c : cases) EXPECT_EQ(sv::TryingAttemptsText(c.attempts), c.text) << c.attempts;
}

}  // namespace
}  // namespace game_ui_test
