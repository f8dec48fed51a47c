#include "gameplay/score_controller.hpp"

#include <gtest/gtest.h>

#include "core/signals.hpp"
#include "gameplay/game_controller.hpp"
#include "gameplay_fixture.hpp"
#include "platform/log/log.hpp"

namespace {

using gameplay_test::Journal;
using gameplay_test::MakeLevel;
using gameplay_test::MakeQuestion;
using gameplay_test::Recorder;
using gameplay_test::Stage;
using gameplay_test::SumOfRung;

enum class Ending { Lost, Stopped, Won };

struct Score : Stage {
    Score() { score.Init(); }
    ~Score() { score.Dispose(); }

    // Plays one game: `answered` rungs answered right, then the ending on the
    // next rung (a won game ends on its last right answer).
    int Play(std::shared_ptr<sv::LevelData> level, bool risky, int chosenRung, int answered, Ending ending) {
        Prefs().SetString("selectedGameHardness_", risky ? "RiskyGame" : "CommonGame");
        bus.Invoke(sv::SetLevelSignal(level, risky));
        if (risky) bus.Invoke(sv::FireproofSummSelectedSignal(chosenRung));
        for (int rung = 1; rung <= answered; ++rung) {
            bus.Invoke(sv::ShowQuestionSignal(rung, MakeQuestion(rung)));
            bus.Invoke(sv::AnswerCorrectSignal());
        }
        if (ending != Ending::Won) bus.Invoke(sv::ShowQuestionSignal(answered + 1, MakeQuestion(answered + 1)));
        if (ending == Ending::Stopped) bus.Invoke(sv::TakeMoneyAndLeaveSignal());
        bus.Invoke(sv::GameStopSignal());
        return prizes.Last().prize;
    }

    sv::ScoreController score;
    Recorder<sv::GamePrizeCalculatedSignal> prizes{bus};
    Recorder<sv::ReachMilestoneSignal> milestones{bus};
    Recorder<sv::ScoreControllerReadySignal> ready{bus};
    Recorder<sv::SelectFireproofSummSignal> selectFireproof{bus};
};

TEST(ScoreController, PrizeByHowTheGameEnded) {
    struct Case {
        const char* what;
        bool risky;
        int chosen;
        int answered;
        Ending ending;
        int prize;
    };
    const Case cases[] = {
        {"wrong on rung 1", false, 0, 0, Ending::Lost, 0},
        {"wrong on rung 5", false, 0, 4, Ending::Lost, 0},
        {"wrong on rung 7", false, 0, 6, Ending::Lost, SumOfRung(5)},
        {"wrong on rung 12", false, 0, 11, Ending::Lost, SumOfRung(10)},
        {"wrong on rung 15", false, 0, 14, Ending::Lost, SumOfRung(10)},
        {"stop before any answer", false, 0, 0, Ending::Stopped, 0},
        {"stop after rung 6", false, 0, 6, Ending::Stopped, SumOfRung(6)},
        {"stop after rung 14", false, 0, 14, Ending::Stopped, SumOfRung(14)},
        {"won", false, 0, 15, Ending::Won, SumOfRung(15)},
        {"risky 8, wrong on rung 8", true, 8, 7, Ending::Lost, 0},
        {"risky 8, wrong on rung 9", true, 8, 8, Ending::Lost, SumOfRung(8)},
        {"risky 8, wrong on rung 12: the standard rungs play no part", true, 8, 11, Ending::Lost, SumOfRung(8)},
        {"risky 8, wrong on rung 6", true, 8, 5, Ending::Lost, 0},
        {"risky 8, stop after rung 6", true, 8, 6, Ending::Stopped, SumOfRung(6)},
        {"risky 8, won", true, 8, 15, Ending::Won, SumOfRung(15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Score s;
        EXPECT_EQ(s.Play(MakeLevel(), c.risky, c.chosen, c.answered, c.ending), c.prize);
        // The game-over view asks again later and gets the same answer.
        EXPECT_EQ(s.score.getPrize(), c.prize);
        EXPECT_EQ(s.score.getPrize(), c.prize);
    }
}

TEST(ScoreController, MilestonesAreTheFireproofRungsPassed) {
    Score s;
    s.Play(MakeLevel(), false, 0, 11, Ending::Lost);
    ASSERT_EQ(s.milestones.Count(), 2u);
    EXPECT_EQ(s.milestones.signals[0].CurrentQuestionNumber, 5);
    EXPECT_EQ(s.milestones.signals[1].CurrentQuestionNumber, 10);
    EXPECT_EQ(s.milestones.signals[0].GameHardness, "CommonGame");

    Score risky;
    risky.Play(MakeLevel(), true, 8, 11, Ending::Lost);
    ASSERT_EQ(risky.milestones.Count(), 1u);
    EXPECT_EQ(risky.milestones.Last().CurrentQuestionNumber, 8);
    EXPECT_EQ(risky.milestones.Last().GameHardness, "RiskyGame");
}

TEST(ScoreController, ReadinessCarriesTheFireproofRungsOfTheGame) {
    Score s;
    s.bus.Invoke(sv::SetLevelSignal(MakeLevel(), false));
    ASSERT_EQ(s.ready.Count(), 1u);
    EXPECT_EQ(s.ready.Last().ImmutableSumms, (std::vector<int>{5, 10}));
    EXPECT_EQ(s.selectFireproof.Count(), 0u);

    // A risky game waits for the player's choice.
    s.bus.Invoke(sv::SetLevelSignal(MakeLevel(), true));
    EXPECT_EQ(s.selectFireproof.Count(), 1u);
    EXPECT_EQ(s.ready.Count(), 1u);
    s.bus.Invoke(sv::FireproofSummSelectedSignal(8));
    ASSERT_EQ(s.ready.Count(), 2u);
    EXPECT_EQ(s.ready.Last().ImmutableSumms, (std::vector<int>{8}));
}

TEST(ScoreController, EachGameStartsFromNothing) {
    Score s;
    EXPECT_EQ(s.Play(MakeLevel(), false, 0, 9, Ending::Stopped), SumOfRung(9));
    // The next game in the same scene: the stop choice and the rungs are gone.
    EXPECT_EQ(s.Play(MakeLevel(), false, 0, 3, Ending::Lost), 0);
    EXPECT_EQ(s.Play(MakeLevel(), false, 0, 0, Ending::Stopped), 0);
}

TEST(ScoreController, AShorterLevelWonIsPaidLikeALoss) {
    // Only a right answer on rung 15 counts as a win in the prize rule.
    Score s;
    EXPECT_EQ(s.Play(MakeLevel(10, {5}), false, 0, 10, Ending::Won), SumOfRung(5));
    Score fireproofTop;
    EXPECT_EQ(fireproofTop.Play(MakeLevel(10, {5, 10}), false, 0, 10, Ending::Won), SumOfRung(10));
}

TEST(ScoreController, ARungBeyondTheMoneyTreePaysNothing) {
    Score s;
    platform::log::ScopedLogCapture log;
    // A broken level record: fireproof rung 12 on a 10-sum tree.
    EXPECT_EQ(s.Play(MakeLevel(10, {12}), true, 12, 12, Ending::Lost), 0);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "rung 12"));
}

TEST(ScoreController, TheStopChoiceIsRecordedBeforeTheGameStops) {
    // The root initialises the game controller first, so only the priority
    // puts the score's handler ahead of the stop.
    Stage stage;
    sv::GameController game;
    sv::ScoreController score;
    game.Init();
    score.Init();
    Journal journal;
    Recorder<sv::GameStartedSignal> started(stage.bus, &journal);
    Recorder<sv::ScoreControllerReadySignal> ready(stage.bus, &journal);
    Recorder<sv::GamePrizeCalculatedSignal> prizes(stage.bus);

    stage.bus.Invoke(sv::SetLevelSignal(MakeLevel(), false));
    // Everything else on the readiness runs before the game starts.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"ScoreControllerReadySignal", "GameStartedSignal"}));
    for (int rung = 1; rung <= 6; ++rung) {
        stage.bus.Invoke(sv::ShowQuestionSignal(rung, MakeQuestion(rung)));
        stage.bus.Invoke(sv::AnswerCorrectSignal());
    }
    stage.bus.Invoke(sv::ShowQuestionSignal(7, MakeQuestion(7)));
    stage.bus.Invoke(sv::TakeMoneyAndLeaveSignal());
    ASSERT_EQ(prizes.Count(), 1u);
    EXPECT_EQ(prizes.Last().prize, SumOfRung(6));
    score.Dispose();
    game.Dispose();
}

}  // namespace
