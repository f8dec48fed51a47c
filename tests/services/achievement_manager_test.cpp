#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "services/achievement_manager.hpp"
#include "services/game_services_ids.hpp"
#include "services/game_services_manager.hpp"
#include "support/fake_game_services_sdk.hpp"
#include "support/test_runtime.hpp"

namespace {

using Ids = sv::GameServicesIds;
using Call = testing_support::FakeGameServicesSdk::Call;

Call Increment(const std::string& id, int steps = 1) {
    return {"increment", id, static_cast<double>(steps)};
}
Call Unlock(const std::string& id) {
    return {"progress", id, 100.0};
}

// Functions, not globals: the identifiers are bound during start-up.
std::vector<std::string> GamesLadder() {
    return {
        Ids::achievement_rookie_player,      Ids::achievement_intermediate_player, Ids::achievement_advanced_player,
        Ids::achievement_experienced_player, Ids::achievement_expert_player,       Ids::achievement_master_player,
        Ids::achievement_legend_player,
    };
}
std::vector<std::string> AnswersLadder() {
    return {
        Ids::achievement_diligent_student,
        Ids::achievement_surpassing_the_master,
        Ids::achievement_surpassing_artificial_intelligence,
        Ids::achievement_neural_network_mentor,
        Ids::achievement_embodiment_of_knowledge,
        Ids::achievement_infinite_eternity,
    };
}

std::vector<Call> IncrementAll(const std::vector<std::string>& ids) {
    std::vector<Call> calls;
    for (const std::string& id : ids) calls.push_back(Increment(id));
    return calls;
}

// The game scene's pair: the game services and the achievement rules on one
// bus, signed in to the fake SDK.
struct AchievementManagerTest : ::testing::Test {
    sv::EventBus bus;  // outlives the scene objects, which leave it at teardown
    testing_support::TestRuntime rt;
    testing_support::ScopedFakeGameServicesSdk services;
    sv::GameServicesManager* gameServices = nullptr;
    sv::AchievementManager* achievements = nullptr;

    void SetUp() override {
        sv::ServiceLocator::Initialize();
        sv::ServiceLocator::Current().Register<sv::EventBus>(&bus);
        gameServices = &rt.World().CreateObject("GameServicesManager").AddComponent<sv::GameServicesManager>();
        sv::ServiceLocator::Current().Register<sv::GameServicesManager>(gameServices);
        achievements = &rt.World().CreateObject("AchievementManager").AddComponent<sv::AchievementManager>();
        gameServices->Init();
        achievements->Init();
        services->calls.clear();
    }
};

TEST_F(AchievementManagerTest, EachSignalAdvancesExactlyItsAchievements) {
    struct Case {
        const char* what;
        std::function<void(sv::EventBus&)> raise;
        std::vector<Call> expected;
    };
    auto win = [](const char* hardness, int lifelines, bool timer) {
        return [=](sv::EventBus& b) { b.Invoke(sv::WinGameSignal(hardness, nullptr, lifelines, timer)); };
    };
    std::vector<Call> wrongOnRungOne = {Increment(Ids::achievement_one_small_step_for_man),
                                        Increment(Ids::achievement_experience_is_the_best_teacher)};
    const std::vector<Case> cases = {
        {"a stopped game counts on every rung of the games ladder",
         [](sv::EventBus& b) { b.Invoke(sv::GameStopSignal()); }, IncrementAll(GamesLadder())},
        {"a right answer counts on every rung of the answers ladder",
         [](sv::EventBus& b) { b.Invoke(sv::AnswerCorrectSignal()); }, IncrementAll(AnswersLadder())},
        {"a wrong answer on question 1 (shielded or not) counts twice",
         [](sv::EventBus& b) { b.Invoke(sv::AnyIncorrectAnswerSignal(1)); }, wrongOnRungOne},
        {"a wrong answer later counts once",
         [](sv::EventBus& b) { b.Invoke(sv::AnyIncorrectAnswerSignal(2)); },
         {Increment(Ids::achievement_experience_is_the_best_teacher)}},
        {"a time-out",
         [](sv::EventBus& b) { b.Invoke(sv::QuestionTimesUpSignal()); },
         {Increment(Ids::achievement_time_is_an_illusion)}},
        {"lost on the last question",
         [](sv::EventBus& b) { b.Invoke(sv::LoseGameSignal(15)); },
         {Unlock(Ids::achievement_what_doesnt_kill_us_makes_us_stronger)}},
        {"lost on question 14", [](sv::EventBus& b) { b.Invoke(sv::LoseGameSignal(14)); }, {}},
        {"lost on question 1", [](sv::EventBus& b) { b.Invoke(sv::LoseGameSignal(1)); }, {}},
        {"common game, rung 5",
         [](sv::EventBus& b) { b.Invoke(sv::ReachMilestoneSignal("CommonGame", 5)); },
         {Unlock(Ids::achievement_first_milestone)}},
        {"common game, rung 10",
         [](sv::EventBus& b) { b.Invoke(sv::ReachMilestoneSignal("CommonGame", 10)); },
         {Unlock(Ids::achievement_second_milestone)}},
        {"common game, another fireproof rung",
         [](sv::EventBus& b) { b.Invoke(sv::ReachMilestoneSignal("CommonGame", 7)); },
         {}},
        {"risky game, its chosen rung 5 is only the player's own milestone",
         [](sv::EventBus& b) { b.Invoke(sv::ReachMilestoneSignal("RiskyGame", 5)); },
         {Unlock(Ids::achievement_my_milestone)}},
        {"risky game, rung 8",
         [](sv::EventBus& b) { b.Invoke(sv::ReachMilestoneSignal("RiskyGame", 8)); },
         {Unlock(Ids::achievement_my_milestone)}},
        {"a difficulty name is compared exactly",
         [](sv::EventBus& b) { b.Invoke(sv::ReachMilestoneSignal("commongame", 5)); },
         {}},
        {"timed common win, no lifeline",
         win("CommonGame", 0, true),
         {Unlock(Ids::achievement_sorvel_vantor), Unlock(Ids::achievement_classic_vantor)}},
        {"timed common win, one lifeline",
         win("CommonGame", 1, true),
         {Unlock(Ids::achievement_expert_vantor), Unlock(Ids::achievement_classic_vantor)}},
        {"timed risky win, two lifelines",
         win("RiskyGame", 2, true),
         {Unlock(Ids::achievement_master_vantor), Unlock(Ids::achievement_risky_vantor)}},
        {"timed risky win, three lifelines (the sponsor's change counted)",
         win("RiskyGame", 3, true),
         {Unlock(Ids::achievement_risky_vantor)}},
        {"untimed common win, no lifeline", win("CommonGame", 0, false), {}},
        {"untimed risky win, one lifeline", win("RiskyGame", 1, false), {}},
        {"the sponsor's video watched",
         [](sv::EventBus& b) { b.Invoke(sv::SponsorLifelineRewardedSignal()); },
         {Unlock(Ids::achievement_lets_continue)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services->calls.clear();
        services->batches.clear();
        c.raise(bus);
        EXPECT_EQ(services->AchievementCalls(), c.expected);
        EXPECT_TRUE(services->ReportedScores().empty());
        // What one signal earns goes in one batch, ended before the signal's
        // dispatch is over.
        for (const auto& batch : services->batches) EXPECT_TRUE(batch.endCall.has_value()) << "a batch left open";
        if (c.expected.size() > 1) {
            ASSERT_EQ(services->batches.size(), 1u);
            EXPECT_EQ(services->batches[0].firstCall, 0u);
            EXPECT_EQ(services->batches[0].endCall, services->calls.size());
        }
    }
}

TEST_F(AchievementManagerTest, APrizeIsAddedToTheLeaderboardTotalAndAPrizeOfZeroPostsNothing) {
    services->playerScore = platform::gameservices::LeaderboardScore{"player-1", "Тестовый игрок", 500, "500", 1};
    bus.Invoke(sv::GamePrizeCalculatedSignal(0));
    EXPECT_TRUE(services->calls.empty()) << "not even the scores are read";

    bus.Invoke(sv::GamePrizeCalculatedSignal(1000));
    EXPECT_EQ(services->calls, (std::vector<Call>{{"load-scores", Ids::leaderboard_monsieur_vantors, 0},
                                                  {"score", Ids::leaderboard_monsieur_vantors, 1500}}));
}

TEST_F(AchievementManagerTest, AfterTeardownNoSignalReachesTheGameServices) {
    platform::SceneObject::Destroy(achievements->Object());
    rt.RunFrames(1);
    bus.Invoke(sv::GameStopSignal());
    bus.Invoke(sv::AnswerCorrectSignal());
    bus.Invoke(sv::AnyIncorrectAnswerSignal(1));
    bus.Invoke(sv::QuestionTimesUpSignal());
    bus.Invoke(sv::LoseGameSignal(15));
    bus.Invoke(sv::ReachMilestoneSignal("RiskyGame", 8));
    bus.Invoke(sv::WinGameSignal("CommonGame", nullptr, 0, true));
    bus.Invoke(sv::SponsorLifelineRewardedSignal());
    bus.Invoke(sv::GamePrizeCalculatedSignal(1000));
    EXPECT_TRUE(services->calls.empty());
}

// One lost game, signal by signal as the game raises them: a shielded slip on
// question 1, right answers up to the first milestone, a wrong answer on 6.
TEST_F(AchievementManagerTest, AWholeLostGameAddsUpItsCounts) {
    bus.Invoke(sv::AnyIncorrectAnswerSignal(1));  // shielded: the game goes on
    for (int rung = 1; rung <= 5; ++rung) {
        bus.Invoke(sv::AnswerCorrectSignal());
        if (rung == 5) bus.Invoke(sv::ReachMilestoneSignal("CommonGame", 5));
    }
    bus.Invoke(sv::AnyIncorrectAnswerSignal(6));
    bus.Invoke(sv::LoseGameSignal(6));
    bus.Invoke(sv::GameStopSignal());
    bus.Invoke(sv::GamePrizeCalculatedSignal(1000));

    std::map<std::string, int> expected;
    for (const std::string& id : GamesLadder()) expected[id] = 1;
    for (const std::string& id : AnswersLadder()) expected[id] = 5;
    expected[Ids::achievement_one_small_step_for_man] = 1;
    expected[Ids::achievement_experience_is_the_best_teacher] = 2;
    EXPECT_EQ(services->Increments(), expected);
    EXPECT_EQ(services->Unlocked(), std::vector<std::string>{Ids::achievement_first_milestone});
    EXPECT_EQ(services->ReportedScores(), std::vector<std::int64_t>{1000});
}

}  // namespace
