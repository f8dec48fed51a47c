// The game-over view on the real game scene after real games: the prize and
// the quote, the buttons by the collection's state, the wait before an
// interstitial, trial games earned, and the ways out.

#include "ui/game/game_over_view.hpp"

#include <gtest/gtest.h>

#include "core/event_bus.hpp"
#include "core/signals.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "services/game_services_ids.hpp"
#include "platform/input/input_event.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/money_format.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/game_over_stage.hpp"

namespace game_ui_test {
namespace {

using platform::ads::AdType;
using sc = sv::StringConstants;

struct Seen {
    bool tryAgain, tryButton, attempts, wait, exit;
};

Seen Controls(GameOverStage& stage) {
    return {stage.Shown("TryAgainButton"), stage.Shown("TryButton"),
            stage.Shown("GameCollectionTryingAttemptsElement"), stage.Shown("WaitButton"),
            stage.Shown("ExitToMenuButton")};
}

void ExpectControls(GameOverStage& stage, const Seen& expected) {
    const Seen seen = Controls(stage);
    EXPECT_EQ(seen.tryAgain, expected.tryAgain) << "TryAgainButton";
    EXPECT_EQ(seen.tryButton, expected.tryButton) << "TryButton";
    EXPECT_EQ(seen.attempts, expected.attempts) << "GameCollectionTryingAttemptsElement";
    EXPECT_EQ(seen.wait, expected.wait) << "WaitButton";
    EXPECT_EQ(seen.exit, expected.exit) << "ExitToMenuButton";
}

TEST(GameOverView, AfterAGameShowsItsPrizeAQuoteAndTheWallet) {
    struct Case {
        const char* name;
        int rungs;
        bool landscape;
        std::string prize;
        int money;
    };
    const Case cases[] = {
        {"won", 15, false, "1\u00A0000\u00A0000 <size=83%><sprite tint=1 name=\"vantik_white_hr\">", 2500 + 1000000},
        {"won, landscape", 15, true, "1\u00A0000\u00A0000 <size=83%><sprite tint=1 name=\"vantik_white_hr\">",
         2500 + 1000000},
        {"stopped before the first answer", 0, false, "0", 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOverStage stage({.money = 2500, .landscape = c.landscape});
        EXPECT_FALSE(stage.View().Object().ActiveSelf());
        stage.Climb(c.rungs);
        if (c.rungs < 15) stage.TakeTheMoney();
        ASSERT_TRUE(stage.View().Object().ActiveSelf());
        EXPECT_EQ(stage.TextOf("PrizeText"), c.prize);
        EXPECT_FALSE(stage.TextOf("QouteText").empty());
        EXPECT_FALSE(stage.TextOf("QuoteAuthorText").empty());
        EXPECT_EQ(stage.TextOf("MoneyValue"), sv::FormatBalance(c.money));
        // Only the view of the holder in use exists in the running scene's manager.
        EXPECT_EQ(stage.View().Object().ActiveInHierarchy(), true);
    }
}

TEST(GameOverView, OffersPlayAgainOrTrialGamesByTheCollectionsState) {
    struct Case {
        const char* name;
        StageOptions options;
        Seen seen;
        std::string attempts;  // the attempts label, when shown
    };
    const Case cases[] = {
        {"free collection", {.collection = 0}, {true, false, false, false, true}, ""},
        {"bought collection", {.collection = 1, .purchased = true, .trials = 0}, {true, false, false, false, true}, ""},
        {"tried, two games left", {.collection = 1, .trials = 3}, {true, false, true, false, true},
         "2 пробных попытки"},
        {"tried, the last game played", {.collection = 1, .trials = 1}, {false, true, false, false, true}, ""},
        // The game charges a trial game even from nothing; a count below zero is none left.
        {"tried, below zero", {.collection = 1, .trials = 0}, {false, true, false, false, true}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOverStage stage(c.options);
        stage.Climb(2);
        stage.TakeTheMoney();
        ExpectControls(stage, c.seen);
        if (!c.attempts.empty()) {
            EXPECT_EQ(stage.TextOf("TryingAttemptsText"), c.attempts);
        }
    }
}

TEST(GameOverView, ALoadedInterstitialRunsAfterTheWaitAndItsCloseBringsTheButtons) {
    GameOverStage stage;
    stage.LoadInterstitial();
    stage.Climb(1);
    stage.TakeTheMoney();
    // Only the waiting sign and the exit while the ad is due.
    ExpectControls(stage, {false, false, false, true, true});
    stage.Advance(1.1);
    EXPECT_TRUE(stage.Ads().shows.empty());
    stage.Advance(0.2);
    ASSERT_EQ(stage.Ads().shows, std::vector<AdType>{AdType::Interstitial});
    ExpectControls(stage, {false, false, false, true, true});
    stage.Ads().FinishShowing(platform::ads::AdResult::Completed);
    ExpectControls(stage, {true, false, false, false, true});
    EXPECT_EQ(stage.View().GamesCounter(), 0);
    // The wait's last step does not come back after the close.
    stage.Advance(3.0);
    ExpectControls(stage, {true, false, false, false, true});
}

TEST(GameOverView, AnInterstitialThatNeverClosesOrIsNotLoadedLeavesTheNextOneDue) {
    GameOverStage stage;
    stage.LoadInterstitial();
    stage.TakeTheMoney();
    stage.Advance(1.3);
    ASSERT_EQ(stage.Ads().shows.size(), 1u);
    stage.Advance(1.8);
    ExpectControls(stage, {false, false, false, true, true});
    stage.Advance(0.3);  // 2 s after asking for the ad, the buttons come without it
    ExpectControls(stage, {true, false, false, false, true});
    EXPECT_EQ(stage.View().GamesCounter(), 1);

    // Play again with no ad loaded: the buttons at once, and the count goes on.
    stage.Ads().SetLoadedQuietly(AdType::Interstitial, false);
    stage.Press("TryAgainButton");
    stage.Advance(0.1);
    stage.TakeTheMoney();
    ExpectControls(stage, {true, false, false, false, true});
    EXPECT_EQ(stage.View().GamesCounter(), 2);
}

TEST(GameOverView, PlayingAgainBeforeTheAdIsAskedForLeavesItDue) {
    GameOverStage stage;
    stage.LoadInterstitial();
    stage.TakeTheMoney();
    ASSERT_TRUE(stage.Shown("WaitButton"));
    // Leaving the view (as the simulator's player does) stops the wait.
    sv::ViewsManager::Show(*stage.gameView, true);
    stage.Advance(5.0);
    EXPECT_TRUE(stage.Ads().shows.empty());
    EXPECT_EQ(stage.View().GamesCounter(), 1);
}

TEST(GameOverView, TrialGamesEarnedByAVideoBringBackPlayAgain) {
    GameOverStage stage({.collection = 1, .trials = 1});
    stage.Climb(1);
    stage.TakeTheMoney();
    ExpectControls(stage, {false, true, false, false, true});
    stage.Bus().Invoke(sv::RewardTryingAttemptsSignal());
    EXPECT_EQ(stage.Prefs().GetInt(std::string(sc::GAME_COLLECTION_TRYING_ATTEMPTS) + "1", -1), 5);
    ExpectControls(stage, {true, false, true, false, true});
    EXPECT_EQ(stage.TextOf("TryingAttemptsText"), "5 пробных попыток");
    EXPECT_EQ(stage.Services().Increments()[sv::GameServicesIds::achievement_taster], 5);

    // The next game charges one of them.
    stage.Press("TryAgainButton");
    stage.Advance(0.1);
    stage.TakeTheMoney();
    EXPECT_EQ(stage.TextOf("TryingAttemptsText"), "4 пробных попытки");
}

TEST(GameOverView, PlayAgainReturnsToTheGameViewAndTheExitLoadsTheMenu) {
    GameOverStage stage;
    stage.Climb(3);
    stage.TakeTheMoney();
    stage.Press("TryAgainButton");
    EXPECT_EQ(stage.tryAgain->Count(), 1u);
    EXPECT_TRUE(stage.gameView->Object().ActiveSelf());
    EXPECT_FALSE(stage.View().Object().ActiveSelf());
    stage.Advance(0.1);
    stage.TakeTheMoney();
    ASSERT_TRUE(stage.View().Object().ActiveSelf());
    stage.Press("ExitToMenuButton");
    EXPECT_TRUE(stage.Runtime().Scenes().HasPendingLoad());
}

TEST(GameOverView, EscapeDoesNothingOnItButClosesTheTrialDialogOverIt) {
    GameOverStage stage({.collection = 1, .trials = 1});
    platform::UiSystem ui(stage.Runtime(), nullptr);
    stage.TakeTheMoney();
    auto escape = [&] {
        ui.Input().Push(platform::InputEvent::KeyDown(platform::Key::Escape));
        stage.Advance(0.1);
    };
    escape();
    EXPECT_TRUE(stage.View().Object().ActiveSelf());
    EXPECT_FALSE(stage.Runtime().Scenes().HasPendingLoad());
    stage.Press("TryButton");
    stage.Advance(1.0);
    ASSERT_NE(sv::DialogManager::Topmost(), nullptr);
    escape();
    stage.Advance(1.5);
    EXPECT_EQ(sv::DialogManager::Topmost(), nullptr);
    EXPECT_TRUE(stage.View().Object().ActiveSelf());
    EXPECT_FALSE(stage.Runtime().Scenes().HasPendingLoad());
}

}  // namespace
}  // namespace game_ui_test
