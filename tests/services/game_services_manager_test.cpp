#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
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

namespace gs = platform::gameservices;
using Ids = sv::GameServicesIds;
using Call = testing_support::FakeGameServicesSdk::Call;

gs::AchievementState Done(const std::string& id, bool completed = true) {
    gs::AchievementState s;
    s.id = id;
    s.completed = completed;
    s.revealed = true;
    return s;
}

gs::LeaderboardScore Row(std::int64_t value, std::string formatted) {
    return gs::LeaderboardScore{"player-1", "Тестовый игрок", value, std::move(formatted), 1};
}

// A scene with its game services; the achievement rules (game scene) feed the
// leaderboard from the bus.
struct GameServicesManagerTest : ::testing::Test {
    sv::EventBus bus;  // outlives the scene objects, which leave it at teardown
    testing_support::TestRuntime rt;
    testing_support::ScopedFakeGameServicesSdk services;
    sv::GameServicesManager* manager = nullptr;

    // Makes the scene's components; Init runs as the root runs it.
    void StartScene(bool withAchievementRules = true) {
        sv::ServiceLocator::Initialize();
        sv::ServiceLocator::Current().Register<sv::EventBus>(&bus);
        manager = &rt.World().CreateObject("GameServicesManager").AddComponent<sv::GameServicesManager>();
        sv::ServiceLocator::Current().Register<sv::GameServicesManager>(manager);
        manager->Init();
        if (withAchievementRules) {
            auto& rules = rt.World().CreateObject("AchievementManager").AddComponent<sv::AchievementManager>();
            rules.Init();
        }
    }
    void EndScene() {
        rt.World().ClearScene();
        rt.RunFrames(1);
        manager = nullptr;
    }
};

TEST_F(GameServicesManagerTest, ASceneStartActivatesTheSdkThenSignsInAndKeepsTheProfile) {
    StartScene();
    ASSERT_GE(services->calls.size(), 2u);
    EXPECT_EQ(services->calls[0].what, "activate");
    EXPECT_EQ(services->calls[1].what, "sign-in");
    EXPECT_TRUE(manager->IsUserAuthenticated());
    EXPECT_EQ(manager->GetSignInStatus(), gs::SignInStatus::Success);
    EXPECT_EQ(manager->GetUserName(), "Тестовый игрок");
    EXPECT_EQ(manager->GetUserID(), "player-1");
    EXPECT_EQ(manager->GetUserImageURL(), "file:///avatar.svg");
    EXPECT_EQ(services->calls.back().what, "load-achievements") << "tiers are looked at after sign-in";

    // Every scene start signs in again.
    EndScene();
    services->calls.clear();
    StartScene();
    EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), Call{"sign-in", "", 0}), 1);
}

TEST_F(GameServicesManagerTest, AFailedSignInKeepsItsStatusAndLeavesTheProfileUnset) {
    for (gs::SignInStatus failure : {gs::SignInStatus::Canceled, gs::SignInStatus::InternalError}) {
        services->signInResult = failure;
        services->calls.clear();
        StartScene(false);
        EXPECT_FALSE(manager->IsUserAuthenticated());
        EXPECT_EQ(manager->GetSignInStatus(), failure);
        EXPECT_EQ(manager->GetUserName(), "");
        EXPECT_EQ(manager->GetUserID(), "");
        EXPECT_EQ(manager->GetUserImageURL(), "");
        EXPECT_EQ(std::count(services->calls.begin(), services->calls.end(), Call{"load-achievements", "", 0}), 0);
        EndScene();
    }
}

TEST_F(GameServicesManagerTest, ASignInAnsweredAfterTheSceneIsGoneIsDropped) {
    services->answerSignInLater = true;
    StartScene();
    EXPECT_FALSE(manager->GetSignInStatus().has_value());
    EndScene();
    services->calls.clear();
    services->AnswerSignIn();  // must not reach the destroyed component
    EXPECT_TRUE(services->calls.empty());
}

TEST_F(GameServicesManagerTest, ACompletedTierRevealsTheNextOneAtSignIn) {
    struct Case {
        const char* what;
        std::vector<gs::AchievementState> achievements;
        std::vector<std::string> revealed;
    };
    const std::vector<Case> cases = {
        {"nothing done", {}, {}},
        {"a completed first games tier",
         {Done(Ids::achievement_rookie_player)},
         {Ids::achievement_intermediate_player}},
        {"an uncompleted first tier", {Done(Ids::achievement_rookie_player, false)}, {}},
        {"two completed answers tiers",
         {Done(Ids::achievement_diligent_student), Done(Ids::achievement_surpassing_the_master)},
         {Ids::achievement_surpassing_the_master, Ids::achievement_surpassing_artificial_intelligence}},
        {"the last tiers reveal nothing",
         {Done(Ids::achievement_legend_player), Done(Ids::achievement_infinite_eternity)},
         {}},
        {"achievements outside the ladders reveal nothing",
         {Done(Ids::achievement_bookworm), Done(Ids::achievement_taster)},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services->achievements = c.achievements;
        services->calls.clear();
        StartScene(false);
        EXPECT_EQ(services->Revealed(), c.revealed);
        EndScene();
    }
}

TEST_F(GameServicesManagerTest, TheRevealChainsFollowBothLaddersTierByTier) {
    StartScene(false);
    const std::vector<std::string> games = {Ids::achievement_rookie_player,   Ids::achievement_intermediate_player,
                                            Ids::achievement_advanced_player, Ids::achievement_experienced_player,
                                            Ids::achievement_expert_player,   Ids::achievement_master_player,
                                            Ids::achievement_legend_player};
    const std::vector<std::string> answers = {Ids::achievement_diligent_student,
                                              Ids::achievement_surpassing_the_master,
                                              Ids::achievement_surpassing_artificial_intelligence,
                                              Ids::achievement_neural_network_mentor,
                                              Ids::achievement_embodiment_of_knowledge,
                                              Ids::achievement_infinite_eternity};
    std::map<std::string, std::string> expected;
    for (const auto* ladder : {&games, &answers}) {
        for (std::size_t i = 0; i + 1 < ladder->size(); ++i) expected[(*ladder)[i]] = (*ladder)[i + 1];
    }
    EXPECT_EQ(manager->AchievementsRevealMap(), expected);
}

TEST_F(GameServicesManagerTest, APrizeFromTheBusIsAddedToTheStoredTotal) {
    struct Case {
        const char* what;
        std::optional<gs::LeaderboardScore> stored;
        int prize;
        std::int64_t reported;
    };
    const int kMax = std::numeric_limits<int>::max();
    const std::vector<Case> cases = {
        {"no score yet", std::nullopt, 1000, 1000},
        {"a stored 500", Row(500, "500"), 1000, 1500},
        {"the formatted text is what counts", Row(7, "500"), 1000, 1500},
        {"a text that is not a plain number falls back to the value", Row(500, "500 вантиков"), 1000, 1500},
        {"the total stops at the largest 32-bit value", Row(kMax - 10, std::to_string(kMax - 10)), 1000, kMax},
        {"a stored score beyond 32 bits stays at the largest", Row(5'000'000'000, "5000000000"), 1, kMax},
        {"a total that reaches the top exactly", Row(kMax - 1000, std::to_string(kMax - 1000)), 1000, kMax},
    };
    StartScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services->playerScore = c.stored;
        services->calls.clear();
        bus.Invoke(sv::GamePrizeCalculatedSignal(c.prize));
        EXPECT_EQ(services->ReportedScores(), std::vector<std::int64_t>{c.reported});
        ASSERT_TRUE(services->lastScoresRequest.has_value());
        EXPECT_EQ(services->lastScoresRequest->leaderboardId, Ids::leaderboard_monsieur_vantors);
        EXPECT_EQ(services->lastScoresRequest->start, gs::LeaderboardStart::PlayerCentered);
        EXPECT_EQ(services->lastScoresRequest->rowCount, 1);
        EXPECT_EQ(services->lastScoresRequest->collection, gs::LeaderboardCollection::Public);
        EXPECT_EQ(services->lastScoresRequest->timeSpan, gs::LeaderboardTimeSpan::AllTime);
    }
}

TEST_F(GameServicesManagerTest, TheTotalIsPostedEvenWhenTheScoresArriveAfterTheScene) {
    services->answerScoresLater = true;
    services->playerScore = Row(500, "500");
    StartScene();
    bus.Invoke(sv::GamePrizeCalculatedSignal(250));
    EXPECT_TRUE(services->ReportedScores().empty());
    EndScene();
    services->AnswerScores();
    EXPECT_EQ(services->ReportedScores(), std::vector<std::int64_t>{750}) << "the prize was taken home";
}

TEST_F(GameServicesManagerTest, WithoutSignInCallsGoToTheSdkAsTheyAreAndScreensOnlySignIn) {
    services->signInResult = gs::SignInStatus::Canceled;
    StartScene();
    services->calls.clear();
    manager->UnlockAchievement(Ids::achievement_bookworm);
    manager->IncrementAchievement(Ids::achievement_taster, 5);
    manager->RevealAchievement(Ids::achievement_intermediate_player);
    bus.Invoke(sv::GamePrizeCalculatedSignal(300));
    EXPECT_EQ(services->calls, (std::vector<Call>{{"progress", Ids::achievement_bookworm, 100},
                                                  {"increment", Ids::achievement_taster, 5},
                                                  {"progress", Ids::achievement_intermediate_player, 0},
                                                  {"load-scores", Ids::leaderboard_monsieur_vantors, 0},
                                                  {"score", Ids::leaderboard_monsieur_vantors, 300}}));

    struct Screen {
        std::function<void()> show;
        const char* opened;
    };
    const std::vector<Screen> screens = {{[this] { manager->ShowAchievements(); }, "show-achievements"},
                                         {[this] { manager->ShowLeaderboards(); }, "show-leaderboards"}};
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.opened);
        services->signInResult = gs::SignInStatus::Canceled;
        services->authenticated = false;
        services->calls.clear();
        s.show();
        EXPECT_EQ(services->calls, (std::vector<Call>{{"sign-in", "", 0}})) << "the screen is not opened afterwards";

        // The sign-in it started succeeds; the next press opens the screen.
        services->signInResult = gs::SignInStatus::Success;
        s.show();
        EXPECT_TRUE(manager->IsUserAuthenticated());
        services->calls.clear();
        s.show();
        EXPECT_EQ(services->calls, (std::vector<Call>{{s.opened, "", 0}}));
    }
}

TEST_F(GameServicesManagerTest, TheLeaderboardTotalRule) {
    using M = sv::GameServicesManager;
    const int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(M::LeaderboardTotal(std::nullopt, 1000), 1000);
    EXPECT_EQ(M::LeaderboardTotal(Row(500, "500"), 1000), 1500);
    EXPECT_EQ(M::LeaderboardTotal(Row(500, " +500 "), 1000), 1500);
    EXPECT_EQ(M::LeaderboardTotal(Row(500, ""), 1000), 1500);
    EXPECT_EQ(M::LeaderboardTotal(Row(std::numeric_limits<std::int64_t>::max(), "99999999999999999999999"), 1), kMax)
        << "a text too long for 64 bits falls back to the value";
    EXPECT_EQ(M::LeaderboardTotal(Row(kMax, std::to_string(kMax)), kMax), kMax);
}

}  // namespace
