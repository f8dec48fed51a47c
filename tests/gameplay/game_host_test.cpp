// The game host's verdicts and lifelines, on the real game scene.

#include "gameplay/game_host.hpp"

#include <gtest/gtest.h>

#include "content/question.hpp"
#include "core/signals.hpp"
#include "game_scene_driver.hpp"

namespace {

using gameplay_test::GameSceneDriver;
using gameplay_test::Recorder;

TEST(GameHost, TheRevealShowsWhatTheShieldAllows) {
    struct Case {
        const char* what;
        bool shielded;
        bool right;
        bool showsWrong;
        bool showsRight;
    };
    const Case cases[] = {
        {"right", false, true, false, true},
        {"wrong", false, false, true, true},
        {"shielded right", true, true, false, false},
        {"shielded wrong", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSceneDriver game;
        Recorder<sv::ShowRightAnswerSignal> rights(game.Bus());
        Recorder<sv::ShowWrongAnswerSignal> wrongs(game.Bus());
        if (c.shielded) game.Bus().Invoke(sv::UseCanMakeMistakeSignal());
        const int pressed = c.right ? game.RightAnswer() : game.WrongAnswer();
        const int right = game.RightAnswer();
        game.Bus().Invoke(sv::AnswerTheQuestionSignal(pressed, c.shielded));
        game.Advance(1.45);  // past the reveal of either kind, before any verdict of an unshielded one
        ASSERT_EQ(wrongs.Count(), c.showsWrong ? 1u : 0u);
        if (c.showsWrong) {
            EXPECT_EQ(wrongs.Last().wrongAnswerID, pressed);
        }
        ASSERT_EQ(rights.Count(), c.showsRight ? 1u : 0u);
        if (c.showsRight) {
            EXPECT_EQ(rights.Last().rightAnswerID, right);
        }
        game.Advance(3.1);
        // A right answer moves on whatever the shield; a wrong one under the shield stays.
        EXPECT_EQ(game.Rung(), c.right ? 2 : 1);
    }
}

TEST(GameHost, TheSponsorOffersOnlyOnRungsThreeToFourteen) {
    for (const int rung : {1, 2, 3, 14, 15}) {
        SCOPED_TRACE("rung " + std::to_string(rung));
        GameSceneDriver game;
        game.ClimbTo(rung);
        game.LoadRewardedVideo();
        game.AnswerWrong();
        const bool offered = rung >= 3 && rung <= 14;
        ASSERT_EQ(game.heard->sponsorOffers.Count(), offered ? 1u : 0u);
        if (offered) {
            EXPECT_FALSE(game.heard->sponsorOffers.Last().IsTimer);
            EXPECT_EQ(game.heard->stops.Count(), 0u);
            EXPECT_FALSE(game.Host().SponsorHelpAvailable());
        } else {
            EXPECT_EQ(game.heard->lost.Count(), 1u);
            EXPECT_EQ(game.heard->stops.Count(), 1u);
        }
    }
}

TEST(GameHost, EveryLifelineCountsOnceAndTheChangeLeavesTheOldQuestionBehind) {
    GameSceneDriver game;
    auto& heard = *game.heard;
    game.ClimbTo(2);
    const auto first = game.Host().CurrentQuestion();
    game.Bus().Invoke(sv::UseFiftyFiftyLifelineSignal());
    game.Bus().Invoke(sv::UseAskTheAudienceLifelineSignal());
    ASSERT_EQ(heard.audience.Count(), 1u);
    const auto& shares = heard.audience.Last().audiencePercents;
    EXPECT_EQ(shares[static_cast<std::size_t>(heard.hidden.Last().hideAnswerID1)], 0);
    EXPECT_EQ(shares[static_cast<std::size_t>(heard.hidden.Last().hideAnswerID2)], 0);
    game.Bus().Invoke(sv::UseCanMakeMistakeSignal());
    game.Bus().Invoke(sv::UseFriendHelpLifelineSignal());
    game.Bus().Invoke(sv::CloseLifelineDialogSignal());
    EXPECT_EQ(game.Host().UsedLifelinesCounter(), 4);

    game.Bus().Invoke(sv::ChangeQuestionSignal());
    EXPECT_EQ(game.Host().UsedLifelinesCounter(), 5);
    EXPECT_EQ(game.Rung(), 2);
    ASSERT_EQ(heard.questions.Last().qiestionNumber, 2);
    const auto second = game.Host().CurrentQuestion();
    ASSERT_NE(second, first);
    // The new question is unprotected and whole; the old one keeps its marks.
    EXPECT_FALSE(second->IsProtectedFromMistake());
    EXPECT_EQ(second->GetPossibleAnswers().size(), 4u);
    EXPECT_TRUE(first->IsProtectedFromMistake());
    EXPECT_EQ(first->GetPossibleAnswers().size(), 2u);
    // So a wrong answer now is judged without a shield.
    game.AnswerWrong();
    EXPECT_EQ(heard.shieldsUsed.Count(), 0u);
    EXPECT_EQ(heard.lost.Count(), 1u);

    // The next game starts counting afresh.
    game.TryAgain();
    EXPECT_EQ(game.Host().UsedLifelinesCounter(), 0);
    EXPECT_TRUE(game.Host().SponsorHelpAvailable());
}

TEST(GameHost, RandomRangeExceptWithNothingLeftGivesZero) {
    // (It says so through the development log, which the shipped build drops.)
    GameSceneDriver game;
    const std::vector<int> all{0, 1, 2, 3};
    EXPECT_EQ(game.Host().RandomRangeExcept(0, 4, &all), 0);
    const std::vector<int> some{0, 1, 3};
    EXPECT_EQ(game.Host().RandomRangeExcept(0, 4, &some), 2);
}

}  // namespace
