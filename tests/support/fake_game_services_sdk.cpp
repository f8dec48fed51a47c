#include "support/fake_game_services_sdk.hpp"

#include "platform/gameservices/game_services.hpp"

namespace testing_support {

namespace gs = platform::gameservices;

void FakeGameServicesSdk::Activate() {
    activated = true;
    calls.push_back({"activate", "", 0});
}

void FakeGameServicesSdk::Authenticate(std::function<void(SignInStatus)> done) {
    calls.push_back({"sign-in", "", 0});
    _pendingSignIns.push_back(std::move(done));
    if (!answerSignInLater) AnswerSignIn();
}

void FakeGameServicesSdk::AnswerSignIn() {
    auto pending = std::move(_pendingSignIns);
    _pendingSignIns.clear();
    for (auto& done : pending) {
        authenticated = signInResult == SignInStatus::Success;
        if (done) done(signInResult);
    }
}

gs::PlayerProfile FakeGameServicesSdk::LocalPlayer() const { return authenticated ? profile : gs::PlayerProfile{}; }

void FakeGameServicesSdk::ReportProgress(std::string achievementId, double progress, Done done) {
    calls.push_back({"progress", achievementId, progress});
    if (done) done(authenticated);
}

void FakeGameServicesSdk::IncrementAchievement(std::string achievementId, int steps, Done done) {
    calls.push_back({"increment", achievementId, static_cast<double>(steps)});
    if (done) done(authenticated);
}

void FakeGameServicesSdk::LoadAchievements(std::function<void(std::vector<gs::AchievementState>)> done) {
    calls.push_back({"load-achievements", "", 0});
    if (done) done(authenticated ? achievements : std::vector<gs::AchievementState>{});
}

void FakeGameServicesSdk::LoadScores(std::string leaderboardId, gs::LeaderboardStart start, int rowCount,
                                     gs::LeaderboardCollection collection, gs::LeaderboardTimeSpan timeSpan,
                                     std::function<void(gs::LeaderboardScores)> done) {
    calls.push_back({"load-scores", leaderboardId, 0});
    lastScoresRequest = ScoresRequest{leaderboardId, start, rowCount, collection, timeSpan};
    _pendingScores.push_back(std::move(done));
    _pendingScoreIds.push_back(std::move(leaderboardId));
    if (!answerScoresLater) AnswerScores();
}

void FakeGameServicesSdk::AnswerScores() {
    auto pending = std::move(_pendingScores);
    auto ids = std::move(_pendingScoreIds);
    _pendingScores.clear();
    _pendingScoreIds.clear();
    for (std::size_t i = 0; i < pending.size(); ++i) {
        gs::LeaderboardScores scores;
        scores.valid = authenticated;
        scores.leaderboardId = ids[i];
        if (authenticated && playerScore) {
            scores.playerScore = playerScore;
            scores.scores.push_back(*playerScore);
        }
        if (pending[i]) pending[i](scores);
    }
}

void FakeGameServicesSdk::ReportScore(std::int64_t score, std::string leaderboardId, Done done) {
    calls.push_back({"score", leaderboardId, static_cast<double>(score)});
    if (done) done(authenticated);
}

gs::WriteBatch FakeGameServicesSdk::BeginWriteBatch() {
    const std::size_t index = batches.size();
    batches.push_back({calls.size(), std::nullopt});
    return gs::WriteBatch([this, index] { batches[index].endCall = calls.size(); });
}

std::vector<std::string> FakeGameServicesSdk::Unlocked() const {
    std::vector<std::string> out;
    for (const Call& c : calls) {
        if (c.what == "progress" && c.value == 100.0) out.push_back(c.id);
    }
    return out;
}

std::vector<std::string> FakeGameServicesSdk::Revealed() const {
    std::vector<std::string> out;
    for (const Call& c : calls) {
        if (c.what == "progress" && c.value == 0.0) out.push_back(c.id);
    }
    return out;
}

std::map<std::string, int> FakeGameServicesSdk::Increments() const {
    std::map<std::string, int> out;
    for (const Call& c : calls) {
        if (c.what == "increment") out[c.id] += static_cast<int>(c.value);
    }
    return out;
}

std::vector<std::int64_t> FakeGameServicesSdk::ReportedScores() const {
    std::vector<std::int64_t> out;
    for (const Call& c : calls) {
        if (c.what == "score") out.push_back(static_cast<std::int64_t>(c.value));
    }
    return out;
}

std::vector<FakeGameServicesSdk::Call> FakeGameServicesSdk::AchievementCalls() const {
    std::vector<Call> out;
    for (const Call& c : calls) {
        if (c.what == "progress" || c.what == "increment") out.push_back(c);
    }
    return out;
}

ScopedFakeGameServicesSdk::ScopedFakeGameServicesSdk() {
    auto sdk = std::make_unique<FakeGameServicesSdk>();
    _sdk = sdk.get();
    _previous = gs::Install(std::move(sdk));
}

ScopedFakeGameServicesSdk::~ScopedFakeGameServicesSdk() { gs::Install(std::move(_previous)); }

}  // namespace testing_support
