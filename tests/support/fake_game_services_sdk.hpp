#pragma once
// A scripted game-services SDK for tests: it answers as the test sets it up
// (at once, or when the test says so) and records every call.
//
//   testing_support::ScopedFakeGameServicesSdk services;   // installed for this test
//   services->achievements = {{.id = "achievement_rookie_player", .completed = true}};
//   manager.Init();
//   EXPECT_EQ(services->Revealed(), std::vector<std::string>{"achievement_intermediate_player"});

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/game_services_sdk.hpp"

namespace testing_support {

class FakeGameServicesSdk final : public platform::gameservices::GameServicesSdk {
public:
    using SignInStatus = platform::gameservices::SignInStatus;

    void Activate() override;
    bool IsActivated() const override { return activated; }
    void Authenticate(std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return authenticated; }
    platform::gameservices::PlayerProfile LocalPlayer() const override;
    void ReportProgress(std::string achievementId, double progress, Done done) override;
    void IncrementAchievement(std::string achievementId, int steps, Done done) override;
    void LoadAchievements(std::function<void(std::vector<platform::gameservices::AchievementState>)> done) override;
    void LoadScores(std::string leaderboardId, platform::gameservices::LeaderboardStart start, int rowCount,
                    platform::gameservices::LeaderboardCollection collection,
                    platform::gameservices::LeaderboardTimeSpan timeSpan,
                    std::function<void(platform::gameservices::LeaderboardScores)> done) override;
    void ReportScore(std::int64_t score, std::string leaderboardId, Done done) override;
    void ShowAchievementsUI() override { calls.push_back({"show-achievements", "", 0}); }
    void ShowLeaderboardUI() override { calls.push_back({"show-leaderboards", "", 0}); }
    // Records the batch; it groups nothing (every call is recorded at once).
    platform::gameservices::WriteBatch BeginWriteBatch() override;

    // Script.
    SignInStatus signInResult = SignInStatus::Success;
    bool answerSignInLater = false;  // keep the sign-in answer for AnswerSignIn
    bool answerScoresLater = false;  // keep score answers for AnswerScores
    platform::gameservices::PlayerProfile profile{"Тестовый игрок", "player-1", "file:///avatar.svg"};
    std::vector<platform::gameservices::AchievementState> achievements;  // what LoadAchievements answers
    std::optional<platform::gameservices::LeaderboardScore> playerScore;  // the player's row, when there is one

    void AnswerSignIn();
    void AnswerScores();

    // Record.
    struct Call {
        std::string what;  // "progress", "increment", "load-scores", "score", "load-achievements", "sign-in", ...
        std::string id;
        double value;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    bool activated = false;
    bool authenticated = false;
    struct ScoresRequest {
        std::string leaderboardId;
        platform::gameservices::LeaderboardStart start;
        int rowCount;
        platform::gameservices::LeaderboardCollection collection;
        platform::gameservices::LeaderboardTimeSpan timeSpan;
    };
    std::optional<ScoresRequest> lastScoresRequest;
    // Every write batch, outer and inner, in the order they were opened: the
    // calls made while it was open are calls[firstCall, endCall).
    struct Batch {
        std::size_t firstCall = 0;
        std::optional<std::size_t> endCall;  // unset while it is open
    };
    std::vector<Batch> batches;

    // Views of the record.
    std::vector<std::string> Unlocked() const;  // progress 100
    std::vector<std::string> Revealed() const;  // progress 0
    std::map<std::string, int> Increments() const;  // id -> steps added, summed
    std::vector<std::int64_t> ReportedScores() const;
    std::vector<Call> AchievementCalls() const;  // progress and increments, in order

private:
    std::vector<std::function<void(SignInStatus)>> _pendingSignIns;
    std::vector<std::function<void(platform::gameservices::LeaderboardScores)>> _pendingScores;
    std::vector<std::string> _pendingScoreIds;
};

// Installs a fresh FakeGameServicesSdk as the SDK of the run and puts the
// previous one back when it goes.
class ScopedFakeGameServicesSdk {
public:
    ScopedFakeGameServicesSdk();
    ~ScopedFakeGameServicesSdk();
    ScopedFakeGameServicesSdk(const ScopedFakeGameServicesSdk&) = delete;
    ScopedFakeGameServicesSdk& operator=(const ScopedFakeGameServicesSdk&) = delete;

    FakeGameServicesSdk& Sdk() { return *_sdk; }
    FakeGameServicesSdk* operator->() { return _sdk; }

private:
    FakeGameServicesSdk* _sdk;
    std::unique_ptr<platform::gameservices::GameServicesSdk> _previous;
};

}  // namespace testing_support
