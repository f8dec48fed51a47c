// Whole common games on the real game scene, played through signals.

#include <gtest/gtest.h>

#include "gameplay/game_scene_driver.hpp"
#include "services/game_services_ids.hpp"

namespace {

using gameplay_test::GameSceneDriver;
using gameplay_test::GameSceneOptions;
using Ids = sv::GameServicesIds;

// The shipped level's money tree.
constexpr int kTree[15] = {100,   200,   300,   500,    1000,   2000,   4000,  8000,
                           16000, 32000, 64000, 125000, 250000, 500000, 1000000};
int Sum(int rung) { return kTree[rung - 1]; }

TEST(GameCommon, AWonGameCreditsTheTopSumBeforeTheGameOverView) {
    GameSceneOptions options;
    options.money = 2500;
    GameSceneDriver game(options);
    auto& heard = *game.heard;
    ASSERT_EQ(heard.questions.Count(), 1u);
    ASSERT_EQ(heard.ready.Count(), 1u);
    EXPECT_EQ(heard.ready.Last().ImmutableSumms, (std::vector<int>{5, 10}));

    game.ClimbTo(15);
    EXPECT_EQ(heard.stops.Count(), 0u);
    game.AnswerRight();

    // Every rung was asked once, in order, with a question of the real bank.
    ASSERT_EQ(heard.questions.Count(), 15u);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(heard.questions.signals[static_cast<std::size_t>(i)].qiestionNumber, i + 1);
        EXPECT_FALSE(heard.questions.signals[static_cast<std::size_t>(i)].question->question.empty());
    }
    ASSERT_EQ(heard.won.Count(), 1u);
    EXPECT_EQ(heard.won.Last().GameHardness, "CommonGame");
    EXPECT_EQ(heard.won.Last().UsedLifelinesCounter, 0);
    EXPECT_TRUE(heard.won.Last().IsTimer);
    ASSERT_EQ(heard.prizes.Count(), 1u);
    EXPECT_EQ(heard.prizes.Last().prize, 1000000);
    EXPECT_EQ(heard.milestones.Count(), 2u);

    // Credited and stored before the game-over view came up, exactly once.
    EXPECT_EQ(game.gameOver->shows, 1);
    ASSERT_EQ(game.moneyStoredAtGameOver.size(), 1u);
    EXPECT_EQ(game.moneyStoredAtGameOver[0], 2500 + 1000000);
    EXPECT_EQ(game.StoredMoney(), 2500 + 1000000);
    const auto& j = heard.journal;
    EXPECT_LT(j.IndexOf("WinGameSignal"), j.IndexOf("GameQuestionsCompleteSignal"));
    EXPECT_LT(j.IndexOf("GameQuestionsCompleteSignal"), j.IndexOf("GameStopSignal"));
    EXPECT_LT(j.IndexOf("GamePrizeCalculatedSignal"), j.IndexOf("MoneyChangedSignal"));
    EXPECT_LT(j.IndexOf("MoneyChangedSignal"), j.IndexOf("GameOverView shown"));

    // The countdown stopped with the last right answer.
    const std::size_t ticks = heard.ticks.Count();
    game.Advance(40);
    EXPECT_EQ(heard.ticks.Count(), ticks);
    EXPECT_EQ(heard.timerFinished.Count(), 0u);

    // The local game services: a timed common win without lifelines.
    EXPECT_EQ(game.LeaderboardScore(Ids::leaderboard_monsieur_vantors), 1000000);
    for (const std::string* id : {&Ids::achievement_sorvel_vantor, &Ids::achievement_classic_vantor,
                                  &Ids::achievement_first_milestone, &Ids::achievement_second_milestone}) {
        SCOPED_TRACE(*id);
        EXPECT_TRUE(game.Achievement(*id).unlocked);
    }
    for (const std::string* id : {&Ids::achievement_expert_vantor, &Ids::achievement_risky_vantor,
                                  &Ids::achievement_my_milestone, &Ids::achievement_lets_continue}) {
        SCOPED_TRACE(*id);
        EXPECT_FALSE(game.Achievement(*id).unlocked);
    }
    EXPECT_EQ(game.Achievement(Ids::achievement_rookie_player).steps, 1);
    EXPECT_EQ(game.Achievement(Ids::achievement_diligent_student).steps, 15);
}

TEST(GameCommon, AWrongAnswerOnRungTwelvePaysTheSumOfRungTen) {
    GameSceneDriver game;  // no rewarded video is loaded: no sponsor
    auto& heard = *game.heard;
    game.ClimbTo(12);
    game.AnswerWrong();

    EXPECT_EQ(heard.sponsorOffers.Count(), 0u);
    ASSERT_EQ(heard.lost.Count(), 1u);
    EXPECT_EQ(heard.lost.Last().CurrentQuestionNumber, 12);
    EXPECT_EQ(heard.answerIncorrect.Count(), 1u);
    ASSERT_EQ(heard.prizes.Count(), 1u);
    EXPECT_EQ(heard.prizes.Last().prize, Sum(10));
    EXPECT_EQ(game.StoredMoney(), Sum(10));
    ASSERT_EQ(game.moneyStoredAtGameOver.size(), 1u);
    EXPECT_EQ(game.moneyStoredAtGameOver[0], Sum(10));
    ASSERT_EQ(heard.milestones.Count(), 2u);
    EXPECT_EQ(heard.milestones.signals[0].CurrentQuestionNumber, 5);
    EXPECT_EQ(heard.milestones.signals[1].CurrentQuestionNumber, 10);
    EXPECT_LT(heard.journal.IndexOf("LoseGameSignal"), heard.journal.IndexOf("AnswerIncorrectSignal"));

    EXPECT_EQ(game.LeaderboardScore(Ids::leaderboard_monsieur_vantors), Sum(10));
    EXPECT_EQ(game.Achievement(Ids::achievement_experience_is_the_best_teacher).steps, 1);
    EXPECT_EQ(game.Achievement(Ids::achievement_diligent_student).steps, 11);
    EXPECT_FALSE(game.Achievement(Ids::achievement_sorvel_vantor).unlocked);
    EXPECT_TRUE(game.Achievement(Ids::achievement_second_milestone).unlocked);
}

TEST(GameCommon, TakingTheMoneyAfterRungSixPaysRungSix) {
    GameSceneOptions options;
    options.money = 700;
    GameSceneDriver game(options);
    auto& heard = *game.heard;
    game.ClimbTo(7);
    game.Advance(3);  // the player thinks it over, then stops
    game.TakeTheMoney();

    ASSERT_EQ(heard.stops.Count(), 1u);
    ASSERT_EQ(heard.prizes.Count(), 1u);
    EXPECT_EQ(heard.prizes.Last().prize, Sum(6));
    EXPECT_EQ(game.StoredMoney(), 700 + Sum(6));
    EXPECT_EQ(game.moneyStoredAtGameOver, (std::vector<int>{700 + Sum(6)}));
    EXPECT_EQ(heard.lost.Count(), 0u);
    // The game has stopped: its countdown never runs out.
    game.Advance(40);
    EXPECT_EQ(heard.timerFinished.Count(), 0u);
    EXPECT_EQ(heard.stops.Count(), 1u);
    EXPECT_EQ(game.LeaderboardScore(Ids::leaderboard_monsieur_vantors), Sum(6));
}

TEST(GameCommon, StoppingBeforeAnyRightAnswerPaysNothingButStillStoresTheBalance) {
    GameSceneOptions options;
    options.money = 42;
    GameSceneDriver game(options);
    game.TakeTheMoney();
    ASSERT_EQ(game.heard->prizes.Count(), 1u);
    EXPECT_EQ(game.heard->prizes.Last().prize, 0);
    ASSERT_EQ(game.heard->moneyChanged.Count(), 1u);
    EXPECT_EQ(game.heard->moneyChanged.Last().Money, 42);
    EXPECT_EQ(game.StoredMoney(), 42);
    // Nothing goes to the leaderboard for a prize of 0.
    EXPECT_EQ(game.LeaderboardScore(Ids::leaderboard_monsieur_vantors), std::nullopt);
}

TEST(GameCommon, AFullWalletStaysFullAfterAWin) {
    GameSceneOptions options;
    options.money = 2147000000;
    GameSceneDriver game(options);
    game.ClimbTo(15);
    game.AnswerRight();
    EXPECT_EQ(game.heard->prizes.Last().prize, 1000000);
    EXPECT_EQ(game.StoredMoney(), 2147483647);
}

}  // namespace
