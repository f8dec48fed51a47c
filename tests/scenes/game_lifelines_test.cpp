// Lifelines used in whole games on the real game scene.

#include <algorithm>

#include <gtest/gtest.h>

#include "content/question.hpp"
#include "gameplay/game_host.hpp"
#include "gameplay/game_scene_driver.hpp"
#include "gameplay/signal_spawner.hpp"
#include "services/game_services_ids.hpp"

namespace {

using gameplay_test::GameSceneDriver;
using Ids = sv::GameServicesIds;

TEST(GameLifelines, TheShieldAfterFiftyFiftyAbsorbsOneWrongAnswer) {
    GameSceneDriver game;
    auto& heard = *game.heard;
    game.ClimbTo(4);
    const auto question = game.Host().CurrentQuestion();
    game.Bus().Invoke(sv::UseFiftyFiftyLifelineSignal());
    ASSERT_EQ(heard.hidden.Count(), 1u);
    const std::vector<int> pair{heard.hidden.Last().hideAnswerID1, heard.hidden.Last().hideAnswerID2};
    EXPECT_NE(pair[0], pair[1]);
    for (int id : pair) EXPECT_FALSE(question->IsRightAnswer(id));
    EXPECT_EQ(question->GetPossibleAnswers().size(), 2u);

    game.Bus().Invoke(sv::UseCanMakeMistakeSignal());
    ASSERT_EQ(heard.shields.Count(), 1u);
    EXPECT_EQ(heard.shields.Last().AnswersExcluded, pair);

    // The one wrong answer left, pressed under the shield: the countdown goes on.
    game.Advance(5);
    const float timeLeft = game.Spawner().CurTime();
    const int wrong = game.WrongAnswer();
    EXPECT_TRUE(std::find(pair.begin(), pair.end(), wrong) == pair.end());
    game.AnswerWrong(true);
    ASSERT_EQ(heard.shieldsUsed.Count(), 1u);
    EXPECT_EQ(heard.shieldsUsed.Last().AnswersExcluded, pair);
    ASSERT_EQ(heard.anyIncorrect.Count(), 1u);
    EXPECT_EQ(heard.anyIncorrect.Last().CurrentQuestionNumber, 4);
    EXPECT_EQ(heard.lost.Count(), 0u);
    EXPECT_EQ(heard.stops.Count(), 0u);
    EXPECT_EQ(game.Rung(), 4);
    EXPECT_EQ(game.Host().CurrentQuestion(), question);
    EXPECT_FALSE(question->IsProtectedFromMistake());
    EXPECT_TRUE(game.Spawner().isQuestionTimerRunning);
    EXPECT_LT(game.Spawner().CurTime(), timeLeft - 1.0f);

    // Then the right answer moves on as usual.
    game.AnswerRight();
    EXPECT_EQ(game.Rung(), 5);
    game.ClimbTo(15);
    game.AnswerRight();
    ASSERT_EQ(heard.won.Count(), 1u);
    EXPECT_EQ(heard.won.Last().UsedLifelinesCounter, 2);
    EXPECT_TRUE(game.Achievement(Ids::achievement_master_vantor).unlocked);
    EXPECT_EQ(game.Achievement(Ids::achievement_experience_is_the_best_teacher).steps, 1);
}

TEST(GameLifelines, ASecondWrongAnswerAfterTheShieldIsJudgedNormally) {
    GameSceneDriver game;
    auto& heard = *game.heard;
    game.ClimbTo(6);
    game.Bus().Invoke(sv::UseCanMakeMistakeSignal());
    ASSERT_EQ(heard.shields.Count(), 1u);
    EXPECT_EQ(heard.shields.Last().AnswersExcluded, std::nullopt);
    game.AnswerWrong(true);
    ASSERT_EQ(heard.shieldsUsed.Count(), 1u);
    EXPECT_EQ(heard.shieldsUsed.Last().AnswersExcluded, std::nullopt);
    game.AnswerWrong();
    EXPECT_EQ(heard.anyIncorrect.Count(), 2u);
    ASSERT_EQ(heard.lost.Count(), 1u);
    EXPECT_EQ(heard.lost.Last().CurrentQuestionNumber, 6);
    EXPECT_EQ(heard.prizes.Last().prize, 1000);
}

TEST(GameLifelines, TheQuestionsTimeRunningOutDuringAShieldedRevealWaitsForItsVerdict) {
    struct Case {
        bool right;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.right ? "right" : "wrong");
        GameSceneDriver game;
        auto& heard = *game.heard;
        game.ClimbTo(2);
        game.Bus().Invoke(sv::UseCanMakeMistakeSignal());
        game.Advance(28.9);  // a second left
        game.Bus().Invoke(sv::AnswerTheQuestionSignal(c.right ? game.RightAnswer() : game.WrongAnswer(), true));
        game.Advance(1.5);  // the time runs out before the verdict
        EXPECT_EQ(heard.timerFinished.Count(), 1u);
        EXPECT_EQ(heard.stops.Count(), 0u);
        game.Advance(1.0);
        if (c.right) {
            // Answered in time: the next question, and no ending.
            EXPECT_EQ(game.Rung(), 3);
            EXPECT_EQ(heard.stops.Count(), 0u);
            EXPECT_EQ(heard.timesUp.Count(), 0u);
        } else {
            // The shield is used up and the time is over.
            EXPECT_EQ(heard.shieldsUsed.Count(), 1u);
            EXPECT_EQ(heard.timesUp.Count(), 1u);
            EXPECT_EQ(heard.stops.Count(), 1u);
            EXPECT_EQ(heard.questions.Count(), 2u);
        }
    }
}

TEST(GameLifelines, AShieldedAnswerStillBeingRevealedWhenTheMoneyIsTakenChangesNothing) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        GameSceneDriver game;
        auto& heard = *game.heard;
        game.ClimbTo(7);
        game.Bus().Invoke(sv::UseCanMakeMistakeSignal());
        gameplay_test::Recorder<sv::ShowWrongAnswerSignal> wrongs(game.Bus());
        game.Bus().Invoke(sv::AnswerTheQuestionSignal(right ? game.RightAnswer() : game.WrongAnswer(), true));
        game.TakeTheMoney();
        game.Advance(3);  // the reveal and the verdict come after the stop
        EXPECT_EQ(wrongs.Count(), 0u);
        EXPECT_EQ(heard.stops.Count(), 1u);
        EXPECT_EQ(heard.correct.Count(), 6u);
        EXPECT_EQ(heard.questions.Count(), 7u);
        ASSERT_EQ(heard.prizes.Count(), 1u);
        EXPECT_EQ(heard.prizes.Last().prize, 2000);
        EXPECT_EQ(game.StoredMoney(), 2000);
        EXPECT_EQ(game.gameOver->shows, 1);
    }
}

TEST(GameLifelines, TheFriendChatHoldsTheCountdownUntilItCloses) {
    GameSceneDriver game;
    auto& heard = *game.heard;
    game.ClimbTo(3);
    game.Advance(18.5 - 0.05);  // ticks 29 .. 12 are out
    ASSERT_EQ(heard.ticks.Last().Progress, 12.0f);
    game.Bus().Invoke(sv::UseFriendHelpLifelineSignal());

    ASSERT_EQ(heard.chats.Count(), 1u);
    const auto& chat = heard.chats.Last();
    EXPECT_FALSE(chat.name.empty());
    ASSERT_EQ(chat.messages.size(), 4u);
    const std::string& rightText = game.Current().answers[static_cast<std::size_t>(game.RightAnswer())].answerText;
    const std::string& named = chat.messages[1].messages.back().messageText;
    ASSERT_GE(named.size(), rightText.size());
    EXPECT_EQ(named.substr(named.size() - rightText.size()), rightText);
    EXPECT_FALSE(game.Spawner().isQuestionTimerRunning);

    const std::size_t ticks = heard.ticks.Count();
    game.Advance(40);  // the chat stays open longer than the question's time
    EXPECT_EQ(heard.ticks.Count(), ticks);
    EXPECT_EQ(heard.timerFinished.Count(), 0u);

    const std::int64_t closed = game.Now();
    game.Bus().Invoke(sv::CloseLifelineDialogSignal());
    ASSERT_EQ(heard.ticks.Count(), ticks + 1);
    EXPECT_EQ(heard.ticks.Last().Progress, 11.0f);
    EXPECT_EQ(heard.ticks.times.back(), closed);
    EXPECT_TRUE(game.Spawner().isQuestionTimerRunning);
    game.Advance(11.01);
    EXPECT_EQ(heard.ticks.Last().Progress, 0.0f);
    ASSERT_EQ(heard.timerFinished.Count(), 1u);
    EXPECT_EQ(heard.timesUp.Count(), 1u);
    EXPECT_EQ(heard.prizes.Last().prize, 0);
}

TEST(GameLifelines, TheFriendThenANewQuestionLeavesOneFullCountdown) {
    GameSceneDriver game;
    auto& heard = *game.heard;
    game.ClimbTo(2);
    game.Advance(10.2);
    game.Bus().Invoke(sv::UseFriendHelpLifelineSignal());
    game.Bus().Invoke(sv::ChangeQuestionSignal());
    const std::int64_t changed = game.Now();
    EXPECT_EQ(game.Rung(), 2);
    game.Bus().Invoke(sv::CloseLifelineDialogSignal());
    const std::size_t before = heard.ticks.Count();
    game.Advance(30.05);
    ASSERT_EQ(heard.ticks.Count() - before, 30u);
    EXPECT_EQ(heard.ticks.signals[before].Progress, 29.0f);
    EXPECT_EQ(heard.ticks.times[before] - changed, 1'000'000);
    EXPECT_EQ(heard.timerFinished.Count(), 1u);
    EXPECT_EQ(game.Host().UsedLifelinesCounter(), 2);
}

}  // namespace
