// Risky games on the real game scene: the player picks the one fireproof rung
// before the first question.

#include <gtest/gtest.h>

#include "gameplay/game_scene_driver.hpp"
#include "services/game_services_ids.hpp"

namespace {

using gameplay_test::GameSceneDriver;
using gameplay_test::GameSceneOptions;
using Ids = sv::GameServicesIds;

GameSceneOptions Risky() {
    GameSceneOptions options;
    options.hardness = "RiskyGame";
    return options;
}

TEST(GameRisky, NoQuestionIsAskedUntilTheRungIsChosen) {
    GameSceneDriver game(Risky());
    auto& heard = *game.heard;
    ASSERT_EQ(heard.level.Count(), 1u);
    EXPECT_TRUE(heard.level.Last().SelectFireproofSumm);
    EXPECT_EQ(heard.selectFireproof.Count(), 1u);
    game.Advance(45);  // the selector may stay open: no countdown runs yet
    EXPECT_EQ(heard.started.Count(), 0u);
    EXPECT_EQ(heard.questions.Count(), 0u);
    EXPECT_EQ(heard.ticks.Count(), 0u);

    game.ChooseFireproofRung(8);
    ASSERT_EQ(heard.ready.Count(), 1u);
    EXPECT_EQ(heard.ready.Last().ImmutableSumms, std::vector<int>{8});
    EXPECT_EQ(heard.started.Count(), 1u);
    ASSERT_EQ(heard.questions.Count(), 1u);
    EXPECT_EQ(heard.questions.Last().qiestionNumber, 1);
}

TEST(GameRisky, TheChosenRungAloneDecidesWhatALostGamePays) {
    struct Case {
        int lostOn;
        int prize;
        bool milestone;
    };
    // Rung 8 chosen: the standard rungs 5 and 10 play no part.
    for (const Case c : {Case{8, 0, false}, Case{9, 8000, true}, Case{12, 8000, true}, Case{6, 0, false}}) {
        SCOPED_TRACE("lost on rung " + std::to_string(c.lostOn));
        GameSceneDriver game(Risky());
        auto& heard = *game.heard;
        game.ChooseFireproofRung(8);
        game.ClimbTo(c.lostOn);
        game.AnswerWrong();
        ASSERT_EQ(heard.prizes.Count(), 1u);
        EXPECT_EQ(heard.prizes.Last().prize, c.prize);
        EXPECT_EQ(game.StoredMoney(), c.prize);
        EXPECT_EQ(game.moneyStoredAtGameOver, std::vector<int>{c.prize});
        ASSERT_EQ(heard.milestones.Count(), c.milestone ? 1u : 0u);
        if (c.milestone) {
            EXPECT_EQ(heard.milestones.Last().CurrentQuestionNumber, 8);
            EXPECT_EQ(heard.milestones.Last().GameHardness, "RiskyGame");
        }
        EXPECT_EQ(game.Achievement(Ids::achievement_my_milestone).unlocked, c.milestone);
        EXPECT_FALSE(game.Achievement(Ids::achievement_first_milestone).unlocked);
    }
}

TEST(GameRisky, AWinPaysTheTopSumWhateverRungWasChosen) {
    GameSceneDriver game(Risky());
    game.ChooseFireproofRung(3);
    game.ClimbTo(15);
    game.AnswerRight();
    auto& heard = *game.heard;
    ASSERT_EQ(heard.won.Count(), 1u);
    EXPECT_EQ(heard.won.Last().GameHardness, "RiskyGame");
    EXPECT_EQ(heard.prizes.Last().prize, 1000000);
    EXPECT_EQ(game.StoredMoney(), 1000000);
    EXPECT_TRUE(game.Achievement(Ids::achievement_risky_vantor).unlocked);
    EXPECT_FALSE(game.Achievement(Ids::achievement_classic_vantor).unlocked);
}

TEST(GameRisky, PlayingAgainAsksForTheRungAgain) {
    GameSceneDriver game(Risky());
    auto& heard = *game.heard;
    game.ChooseFireproofRung(2);
    game.ClimbTo(4);
    game.AnswerWrong();
    EXPECT_EQ(heard.prizes.Last().prize, 200);

    game.TryAgain();
    ASSERT_EQ(heard.level.Count(), 2u);
    EXPECT_EQ(heard.level.signals[0].LevelData, heard.level.signals[1].LevelData);  // the same record
    EXPECT_EQ(heard.selectFireproof.Count(), 2u);
    EXPECT_EQ(heard.started.Count(), 1u);
    game.ChooseFireproofRung(11);
    EXPECT_EQ(heard.ready.Last().ImmutableSumms, std::vector<int>{11});
    game.ClimbTo(4);
    game.AnswerWrong();
    // Rung 2 of the first game is forgotten.
    EXPECT_EQ(heard.prizes.Last().prize, 0);
    EXPECT_EQ(game.StoredMoney(), 200);
}

}  // namespace
