// Playing again from the game-over view, and the trial games it uses up.

#include <string>

#include <gtest/gtest.h>

#include "gameplay/game_host.hpp"
#include "gameplay/game_scene_driver.hpp"
#include "services/game_services_ids.hpp"

namespace {

using gameplay_test::GameSceneDriver;
using gameplay_test::GameSceneOptions;
using Ids = sv::GameServicesIds;

const char* kTrials = "gameCollectionTrying_1";

GameSceneOptions Trying(int trials) {
    GameSceneOptions options;
    options.collection = "history";
    options.collectionId = 1;
    options.purchased = false;
    options.trials = trials;
    return options;
}

TEST(GameTryAgain, EveryGameOnACollectionNotBoughtUsesATrialGame) {
    GameSceneDriver game(Trying(2));
    auto& heard = *game.heard;
    ASSERT_EQ(heard.questions.Count(), 1u);
    EXPECT_EQ(game.Prefs().GetInt(kTrials), 1);
    game.ClimbTo(6);
    game.AnswerWrong();
    EXPECT_EQ(heard.prizes.Last().prize, 1000);

    game.TryAgain();
    EXPECT_EQ(game.Prefs().GetInt(kTrials), 0);
    // A whole new game from rung 1, with its own countdown and sponsor.
    ASSERT_EQ(heard.started.Count(), 2u);
    EXPECT_EQ(heard.questions.Last().qiestionNumber, 1);
    EXPECT_EQ(game.Rung(), 1);
    EXPECT_TRUE(game.Host().SponsorHelpAvailable());
    EXPECT_EQ(game.gameView->shows, 2);
    game.ClimbTo(3);
    game.TakeTheMoney();
    EXPECT_EQ(heard.prizes.Last().prize, 200);
    EXPECT_EQ(game.StoredMoney(), 1200);
    EXPECT_EQ(game.moneyStoredAtGameOver, (std::vector<int>{1000, 1200}));

    // The count is not bounded below.
    game.TryAgain();
    EXPECT_EQ(game.Prefs().GetInt(kTrials), -1);

    EXPECT_EQ(game.Achievement(Ids::achievement_rookie_player).steps, 2);
    EXPECT_EQ(game.LeaderboardScore(Ids::leaderboard_monsieur_vantors), 1200);
}

TEST(GameTryAgain, ABoughtCollectionKeepsItsTrialGames) {
    GameSceneOptions options = Trying(3);
    options.purchased = true;
    GameSceneDriver game(options);
    game.AnswerWrong();
    game.TryAgain();
    EXPECT_EQ(game.heard->started.Count(), 2u);
    EXPECT_EQ(game.Prefs().GetInt(kTrials), 3);
}

TEST(GameTryAgain, TheTrialIsChargedForTheCollectionInFocus) {
    GameSceneOptions options = Trying(5);
    options.collection = "music";
    options.collectionId = 3;
    GameSceneDriver game(options);
    EXPECT_EQ(game.Prefs().GetInt("gameCollectionTrying_3"), 4);
    EXPECT_EQ(game.Prefs().GetInt(kTrials, 77), 77);
}

}  // namespace

namespace {

// An answer still being revealed when the money is taken belongs to the game
// it was given in: played again at once, the new game's first question is
// neither revealed nor judged by it, whichever answer it was.
TEST(GameTryAgain, AnAnswerOfTheLastGameIsNeverJudgedInTheNextOne) {
    struct Case {
        bool shielded;
        bool right;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.shielded ? "shielded" : "unshielded") + (c.right ? ", right" : ", wrong"));
        GameSceneDriver game;
        auto& heard = *game.heard;
        game.ClimbTo(4);
        if (c.shielded) game.Bus().Invoke(sv::UseCanMakeMistakeSignal());
        game.Bus().Invoke(sv::AnswerTheQuestionSignal(c.right ? game.RightAnswer() : game.WrongAnswer(), c.shielded));
        game.TakeTheMoney();
        game.TryAgain();
        ASSERT_EQ(heard.started.Count(), 2u);
        const std::size_t correct = heard.correct.Count();
        const std::size_t incorrect = heard.anyIncorrect.Count();
        gameplay_test::Recorder<sv::ShowRightAnswerSignal> rights(game.Bus());
        gameplay_test::Recorder<sv::ShowWrongAnswerSignal> wrongs(game.Bus());
        game.Advance(5);  // the old answer's reveal and verdict have gone out
        EXPECT_EQ(rights.Count(), 0u);
        EXPECT_EQ(wrongs.Count(), 0u);
        EXPECT_EQ(heard.correct.Count(), correct);
        EXPECT_EQ(heard.anyIncorrect.Count(), incorrect);
        EXPECT_EQ(heard.stops.Count(), 1u);
        EXPECT_EQ(game.Rung(), 1);
        // The new game is played as usual.
        game.AnswerRight();
        EXPECT_EQ(game.Rung(), 2);
        EXPECT_EQ(rights.Count(), 1u);
    }
}

}  // namespace
