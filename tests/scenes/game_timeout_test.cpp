// Time-outs and the sponsor's second chance on the real game scene.

#include <gtest/gtest.h>

#include "gameplay/game_host.hpp"
#include "services/ad_rewards.hpp"
#include "gameplay/game_scene_driver.hpp"
#include "services/game_services_ids.hpp"

namespace {

using gameplay_test::GameSceneDriver;
using gameplay_test::GameSceneOptions;
using platform::ads::AdResult;
using Ids = sv::GameServicesIds;

TEST(GameTimeout, WithoutTheSponsorTheTimeOutEndsTheGame) {
    struct Case {
        const char* why;
        bool videoLoaded;
        int rung;
        int prize;
    };
    for (const Case c : {Case{"no video loaded", false, 7, 1000}, Case{"rung 2 is too early", true, 2, 0},
                         Case{"rung 15 is too late", true, 15, 32000}}) {
        SCOPED_TRACE(c.why);
        GameSceneDriver game;
        auto& heard = *game.heard;
        game.ClimbTo(c.rung);
        if (c.videoLoaded) game.LoadRewardedVideo();
        const std::size_t ticksBefore = heard.ticks.Count();
        game.Advance(30.05);
        // Thirty ticks down to 0, then the time is up.
        ASSERT_EQ(heard.ticks.Count() - ticksBefore, 30u);
        EXPECT_EQ(heard.ticks.Last().Progress, 0.0f);
        ASSERT_EQ(heard.timerFinished.Count(), 1u);
        EXPECT_EQ(heard.sponsorOffers.Count(), 0u);
        ASSERT_EQ(heard.lost.Count(), 1u);
        EXPECT_EQ(heard.lost.Last().CurrentQuestionNumber, c.rung);
        EXPECT_EQ(heard.timesUp.Count(), 1u);
        EXPECT_EQ(heard.answerIncorrect.Count(), 0u);
        ASSERT_EQ(heard.prizes.Count(), 1u);
        EXPECT_EQ(heard.prizes.Last().prize, c.prize);
        EXPECT_EQ(game.moneyStoredAtGameOver, std::vector<int>{c.prize});
        EXPECT_EQ(game.Achievement(Ids::achievement_time_is_an_illusion).steps, 1);
    }
}

TEST(GameTimeout, TheSponsorsVideoGivesANewQuestionOnTheSameRung) {
    GameSceneDriver game;
    auto& heard = *game.heard;
    game.ClimbTo(7);
    game.LoadRewardedVideo();
    const auto oldQuestion = game.Host().CurrentQuestion();
    game.Advance(30.05);

    ASSERT_EQ(heard.sponsorOffers.Count(), 1u);
    EXPECT_TRUE(heard.sponsorOffers.Last().IsTimer);
    EXPECT_EQ(heard.lost.Count(), 0u);
    EXPECT_EQ(heard.stops.Count(), 0u);
    // While the player decides, nothing runs on.
    game.Advance(20);
    EXPECT_EQ(heard.ticks.Last().Progress, 0.0f);
    EXPECT_EQ(heard.stops.Count(), 0u);

    game.AcceptSponsor();
    ASSERT_EQ(game.AdsSdk().shows.size(), 1u);
    game.Advance(15);  // the video plays
    const std::int64_t videoEnd = game.Now();
    game.FinishVideo(AdResult::Completed);
    ASSERT_EQ(heard.sponsorRewards.Count(), 1u);
    ASSERT_EQ(heard.questions.Count(), 8u);
    EXPECT_EQ(heard.questions.Last().qiestionNumber, 7);
    EXPECT_NE(heard.questions.Last().question, oldQuestion);
    EXPECT_EQ(game.Rung(), 7);
    EXPECT_EQ(game.Host().UsedLifelinesCounter(), 1);
    // A fresh countdown for the new question.
    game.Advance(1.01);
    EXPECT_EQ(heard.ticks.Last().Progress, 29.0f);
    EXPECT_EQ(heard.ticks.times.back() - videoEnd, 1'000'000);
    EXPECT_TRUE(game.Achievement(Ids::achievement_lets_continue).unlocked);

    // One offer per game: the next time-out, with a video loaded, ends it.
    game.ClimbTo(11);
    game.LoadRewardedVideo();
    game.Advance(30.05);
    EXPECT_EQ(heard.sponsorOffers.Count(), 1u);
    ASSERT_EQ(heard.lost.Count(), 1u);
    EXPECT_EQ(heard.lost.Last().CurrentQuestionNumber, 11);
    EXPECT_EQ(heard.prizes.Last().prize, 32000);
    EXPECT_EQ(game.StoredMoney(), 32000);
}

TEST(GameTimeout, TheSponsorsQuestionChangeCountsAsALifelineForTheWin) {
    GameSceneDriver game;
    game.ClimbTo(3);
    game.LoadRewardedVideo();
    game.AnswerWrong();  // a wrong answer brings the offer too
    ASSERT_EQ(game.heard->sponsorOffers.Count(), 1u);
    EXPECT_FALSE(game.heard->sponsorOffers.Last().IsTimer);
    game.AcceptSponsor();
    game.FinishVideo(AdResult::Completed);
    EXPECT_EQ(game.Rung(), 3);
    game.ClimbTo(15);
    game.AnswerRight();
    ASSERT_EQ(game.heard->won.Count(), 1u);
    EXPECT_EQ(game.heard->won.Last().UsedLifelinesCounter, 1);
    EXPECT_TRUE(game.Achievement(Ids::achievement_expert_vantor).unlocked);
    EXPECT_FALSE(game.Achievement(Ids::achievement_sorvel_vantor).unlocked);
    EXPECT_EQ(game.StoredMoney(), 1000000);
}

// A sponsor video that cannot be shown or is closed before its end ends the
// game as a declined offer would: the same ending, the same prize.
TEST(GameTimeout, AFailedSponsorVideoEndsTheGameAsADeclinedOffer) {
    enum class Ending { Declined, ClosedEarly, FailedToShow, GoneBeforeTheShow };
    struct Case {
        const char* what;
        Ending ending;
        bool timeOut;
    };
    const Case cases[] = {
        {"declined after a time-out", Ending::Declined, true},
        {"declined after a wrong answer", Ending::Declined, false},
        {"closed early after a time-out", Ending::ClosedEarly, true},
        {"closed early after a wrong answer", Ending::ClosedEarly, false},
        {"failed to show after a time-out", Ending::FailedToShow, true},
        {"no video left by the time of the show", Ending::GoneBeforeTheShow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSceneDriver game;
        auto& heard = *game.heard;
        game.ClimbTo(6);
        game.LoadRewardedVideo();
        if (c.timeOut) {
            game.Advance(30.05);
        } else {
            game.AnswerWrong();
        }
        ASSERT_EQ(heard.sponsorOffers.Count(), 1u);
        switch (c.ending) {
            case Ending::Declined: game.DeclineSponsor(); break;
            case Ending::ClosedEarly:
                game.AcceptSponsor();
                game.Advance(3);
                game.FinishVideo(AdResult::ClosedEarly);
                break;
            case Ending::FailedToShow:
                game.AdsSdk().SetShowFails(true);
                game.AcceptSponsor();
                break;
            case Ending::GoneBeforeTheShow:
                game.AdsSdk().SetLoadedQuietly(platform::ads::AdType::RewardedVideo, false);
                game.AcceptSponsor();
                break;
        }
        EXPECT_EQ(heard.sponsorRewards.Count(), 0u);
        EXPECT_EQ(heard.videoFailures.Count(), c.ending == Ending::Declined ? 0u : 1u);
        // No LoseGameSignal on this path, and exactly one ending.
        EXPECT_EQ(heard.lost.Count(), 0u);
        EXPECT_EQ(heard.timesUp.Count(), c.timeOut ? 1u : 0u);
        EXPECT_EQ(heard.answerIncorrect.Count(), c.timeOut ? 0u : 1u);
        EXPECT_EQ(heard.stops.Count(), 1u);
        ASSERT_EQ(heard.prizes.Count(), 1u);
        EXPECT_EQ(heard.prizes.Last().prize, 1000);
        EXPECT_EQ(game.moneyStoredAtGameOver, std::vector<int>{1000});
        EXPECT_EQ(game.gameOver->shows, 1);
        EXPECT_EQ(heard.questions.Count(), 6u);
        // A late report of the same video changes nothing.
        game.FinishVideo(AdResult::ClosedEarly);
        game.Bus().Invoke(sv::RewardedVideoFailedSignal(sv::AdRewards::SponsorHelp));
        EXPECT_EQ(heard.stops.Count(), 1u);
        EXPECT_EQ(game.gameOver->shows, 1);
    }
}

}  // namespace
