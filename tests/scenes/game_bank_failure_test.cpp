// A question bank that fails during a game, on the real game scene: what was
// won is paid before the menu comes back, and a game that never asked a
// question costs no trial game.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/game_scene_driver.hpp"
#include "platform/log/log.hpp"
#include "services/game_services_ids.hpp"

namespace {

using gameplay_test::GameSceneDriver;
using gameplay_test::GameSceneOptions;
using platform::log::Level;
using platform::log::ScopedLogCapture;
using Ids = sv::GameServicesIds;

// The ways a rung's bank can fail.
struct BrokenBank {
    const char* what;
    std::optional<std::string> text;  // no file at all when empty
};

std::string FileOf(int rung, bool missing) {
    // A bank that is not there is named by its resource path, without ".xml".
    return "questions/vantor/q" + std::to_string(rung) + (missing ? "" : ".xml");
}

const std::vector<BrokenBank>& BrokenBanks() {
    static const std::vector<BrokenBank> banks{
        {"missing", std::nullopt},
        {"not XML", std::string("<level count=\"3\"><block")},
        {"no playable block",
         std::string("<level count=\"2\">"
                     "<block id=\"0\"><question q=\"Q\"/><answers a=\"1\" b=\"2\" c=\"3\" d=\"4\" r=\"7\"/></block>"
                     "<block id=\"1\"><question q=\"\"/><answers a=\"1\" b=\"2\" c=\"3\" d=\"4\" r=\"0\"/></block>"
                     "</level>")},
    };
    return banks;
}

GameSceneOptions Trying(int trials, const std::string& hardness = "CommonGame") {
    GameSceneOptions options;
    options.collectionId = 1;
    options.purchased = false;
    options.trials = trials;
    options.hardness = hardness;
    return options;
}

int Trials(GameSceneDriver& game) {
    return game.Prefs().GetInt("gameCollectionTrying_1", -100);
}

TEST(GameBankFailure, RungsAlreadyAnsweredArePaidAsIfTheMoneyWereTakenThenTheMenuComesBack) {
    struct Case {
        const char* what;
        std::string hardness;
        int fireproof;  // the rung chosen in a risky game
        int failsOn;    // the rung whose bank fails when it is asked
        int prize;      // the sum of the rung before it
    };
    // A lost game would pay the last fireproof rung (0, 1000, 8000); the
    // player keeps the last rung answered instead.
    const Case cases[] = {
        {"common, after rung 1", "CommonGame", 0, 2, 100},
        {"common, after rung 3", "CommonGame", 0, 4, 300},
        {"common, past the first fireproof rung", "CommonGame", 0, 7, 2000},
        {"risky, past the chosen rung", "RiskyGame", 8, 12, 64000},
        {"common, on the last rung", "CommonGame", 0, 15, 500000},
    };
    for (const Case& c : cases) {
        for (const BrokenBank& bank : BrokenBanks()) {
            SCOPED_TRACE(std::string(c.what) + ", bank " + bank.what);
            ScopedLogCapture log;
            GameSceneOptions options;
            options.hardness = c.hardness;
            options.money = 700;
            options.replacedBanks[c.failsOn] = bank.text;
            GameSceneDriver game(options);
            if (c.fireproof) game.ChooseFireproofRung(c.fireproof);
            game.ClimbTo(c.failsOn - 1);
            game.AnswerRight();  // the next rung cannot be asked

            ASSERT_TRUE(game.LeftTheScene());
            EXPECT_EQ(game.ActiveScene(), "MenuScene");
            const auto& heard = *game.heard;
            EXPECT_EQ(heard.questions.Count(), static_cast<std::size_t>(c.failsOn - 1));
            // The usual stop of a game whose money is taken, paid once, and
            // stored before the game-over view is asked for.
            EXPECT_EQ(heard.tookMoney.Count(), 1u);
            EXPECT_EQ(heard.stops.Count(), 1u);
            ASSERT_EQ(heard.prizes.Count(), 1u);
            EXPECT_EQ(heard.prizes.Last().prize, c.prize);
            EXPECT_EQ(heard.lost.Count(), 0u);
            EXPECT_EQ(heard.journal.Count("GameOverView shown"), 1);
            EXPECT_EQ(game.moneyStoredAtGameOver, std::vector<int>{700 + c.prize});
            EXPECT_EQ(game.StoredMoney(), 700 + c.prize);
            EXPECT_EQ(game.LeaderboardScore(Ids::leaderboard_monsieur_vantors), c.prize);
            EXPECT_EQ(game.Achievement(Ids::achievement_rookie_player).steps, 1);

            const std::string file = FileOf(c.failsOn, !bank.text);
            EXPECT_TRUE(log.Contains(Level::Error, "no question for rung " + std::to_string(c.failsOn) + ": " + file))
                << file;
            EXPECT_TRUE(log.Contains(Level::Error, "as if the money were taken (the sum of rung " +
                                                       std::to_string(c.failsOn - 1) + " is paid); back to the menu"));
        }
    }
}

TEST(GameBankFailure, AQuestionChangeTheBankCannotServeEndsTheGameTheSameWay) {
    struct Case {
        const char* what;
        int rung;
        bool sponsor;  // the change is the sponsor's, after a wrong answer
        int prize;
    };
    const Case cases[] = {
        {"lifeline on rung 6", 6, false, 1000},
        // Saved by the sponsor from a loss that would have paid rung 5's sum.
        {"sponsor on rung 7", 7, true, 2000},
        // Nothing answered yet: nothing to pay and no game stop, as before.
        {"lifeline on rung 1", 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedLogCapture log;
        GameSceneOptions options;
        options.ownBanks = true;
        GameSceneDriver game(options);
        game.ClimbTo(c.rung);
        game.ReplaceBank(c.rung, std::nullopt);
        if (c.sponsor) {
            game.LoadRewardedVideo();
            game.AnswerWrong();
            ASSERT_EQ(game.heard->sponsorOffers.Count(), 1u);
            game.AcceptSponsor();
            game.FinishVideo(platform::ads::AdResult::Completed);
        } else {
            game.Bus().Invoke(sv::ChangeQuestionSignal());
        }
        game.Advance(0.1);

        ASSERT_TRUE(game.LeftTheScene());
        EXPECT_EQ(game.ActiveScene(), "MenuScene");
        const auto& heard = *game.heard;
        EXPECT_EQ(heard.questions.Count(), static_cast<std::size_t>(c.rung));
        EXPECT_EQ(heard.lost.Count(), 0u);
        EXPECT_EQ(heard.answerIncorrect.Count(), 0u);
        const bool paid = c.rung > 1;
        EXPECT_EQ(heard.tookMoney.Count(), paid ? 1u : 0u);
        EXPECT_EQ(heard.stops.Count(), paid ? 1u : 0u);
        ASSERT_EQ(heard.prizes.Count(), paid ? 1u : 0u);
        if (paid) {
            EXPECT_EQ(heard.prizes.Last().prize, c.prize);
        }
        EXPECT_EQ(game.StoredMoney(), c.prize);
    }
}

TEST(GameBankFailure, AGameWhoseFirstQuestionCannotBeServedCostsNoTrialGame) {
    for (const std::string hardness : {"CommonGame", "RiskyGame"}) {
        for (const BrokenBank& bank : BrokenBanks()) {
            SCOPED_TRACE(hardness + ", bank " + bank.what);
            ScopedLogCapture log;
            GameSceneOptions options = Trying(5, hardness);
            options.money = 300;
            options.replacedBanks[1] = bank.text;
            GameSceneDriver game(options);
            if (hardness == "RiskyGame") {
                // The rung is chosen before the first question is asked.
                ASSERT_FALSE(game.LeftTheScene());
                EXPECT_EQ(Trials(game), 5);
                game.ChooseFireproofRung(8);
                game.Advance(0.1);
            }
            ASSERT_TRUE(game.LeftTheScene());
            EXPECT_EQ(game.ActiveScene(), "MenuScene");
            EXPECT_EQ(game.heard->started.Count(), 1u);
            EXPECT_EQ(game.heard->questions.Count(), 0u);
            EXPECT_EQ(Trials(game), 5);
            // No game stop: nothing paid, nothing counted.
            EXPECT_EQ(game.heard->stops.Count(), 0u);
            EXPECT_EQ(game.heard->prizes.Count(), 0u);
            EXPECT_EQ(game.StoredMoney(), 300);
            EXPECT_TRUE(log.Contains(Level::Error, "no question for rung 1: " + FileOf(1, !bank.text)));
            EXPECT_TRUE(log.Contains(Level::Error, "; back to the menu"));
        }
    }
}

TEST(GameBankFailure, TheTrialGameIsUsedUpWhenTheFirstQuestionIsShown) {
    for (const std::string hardness : {"CommonGame", "RiskyGame"}) {
        SCOPED_TRACE(hardness);
        ScopedLogCapture log;
        GameSceneOptions options = Trying(3, hardness);
        options.ownBanks = true;
        GameSceneDriver game(options);
        const bool risky = hardness == "RiskyGame";
        if (risky) {
            EXPECT_EQ(Trials(game), 3);  // the selector is open, no question yet
            game.ChooseFireproofRung(4);
        }
        ASSERT_EQ(game.heard->questions.Count(), 1u);
        EXPECT_EQ(Trials(game), 2);
        game.ClimbTo(3);
        game.AnswerWrong();
        EXPECT_EQ(Trials(game), 2);  // once per game, not per question

        // Played again, but the first rung's bank has gone meanwhile.
        game.ReplaceBank(1, std::nullopt);
        game.TryAgain();
        if (risky) game.ChooseFireproofRung(4);
        game.Advance(0.1);
        ASSERT_TRUE(game.LeftTheScene());
        EXPECT_EQ(Trials(game), 2);
        EXPECT_EQ(game.heard->stops.Count(), 1u);  // the first game's only
    }
}

}  // namespace
