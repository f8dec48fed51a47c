#pragma once
// The game-services SDK the game talks to: sign-in and the player's profile,
// achievements (reveal, unlock, step by step), leaderboards, and the SDK's own
// screens for both.
//
// Every call answers through its callback, which may be empty when the caller
// does not care. An SDK may answer inside the call or later, always on the
// main thread, so a caller that may be gone by then must check for itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::gameservices {

enum class SignInStatus { Success, Canceled, InternalError };

struct PlayerProfile {
    std::string displayName;
    std::string id;
    std::string imageUrl;  // an address any web request can read (file:// for local files)
};

struct AchievementState {
    std::string id;
    std::string title;
    std::string description;
    bool incremental = false;
    int currentSteps = 0;  // incremental ones
    int totalSteps = 0;    // incremental ones
    bool hidden = false;   // hidden until revealed (or unlocked)
    bool revealed = false;
    bool completed = false;
};

enum class LeaderboardStart { TopScores, PlayerCentered };
enum class LeaderboardCollection { Public, Social };
enum class LeaderboardTimeSpan { AllTime, Weekly, Daily };

struct LeaderboardScore {
    std::string playerId;
    std::string playerName;
    std::int64_t value = 0;
    std::string formattedValue;  // as the SDK would show it
    int rank = 0;                // from 1
};

struct LeaderboardScores {
    bool valid = false;  // false when the leaderboard could not be read
    std::string leaderboardId;
    std::optional<LeaderboardScore> playerScore;  // the signed-in player's, when there is one
    std::vector<LeaderboardScore> scores;
};

enum class BuiltInScreen { Achievements, Leaderboards };

// Keeps together the writes of the SDK calls made while it is open: an SDK
// with a store of its own writes them in one go when the batch ends, instead
// of one by one. Every call still answers as it would alone, and everything a
// batch holds is written by the time it ends (its destructor, or End). Batches
// nest; the outermost one writes. An SDK without a store of its own groups
// nothing.
//
//   {
//       auto batch = sdk.BeginWriteBatch();
//       sdk.IncrementAchievement("a", 1, nullptr);
//       sdk.IncrementAchievement("b", 1, nullptr);
//   }  // both are written here, together
class WriteBatch {
public:
    WriteBatch() = default;  // groups nothing
    explicit WriteBatch(std::function<void()> end) : _end(std::move(end)) {}
    ~WriteBatch() { End(); }
    WriteBatch(WriteBatch&& other) noexcept : _end(std::exchange(other._end, nullptr)) {}
    WriteBatch& operator=(WriteBatch&& other) noexcept {
        if (this != &other) {
            End();
            _end = std::exchange(other._end, nullptr);
        }
        return *this;
    }
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;

    // Ends the batch now; a second End does nothing.
    void End() {
        if (auto end = std::exchange(_end, nullptr)) end();
    }
    bool Open() const { return static_cast<bool>(_end); }

private:
    std::function<void()> _end;
};

class GameServicesSdk {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameServicesSdk() = default;

    // Makes this SDK the game's provider of game services.
    virtual void Activate() = 0;
    virtual bool IsActivated() const = 0;

    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player; empty fields when nobody is signed in.
    virtual PlayerProfile LocalPlayer() const = 0;

    // Progress in percent: 100 unlocks, 0 reveals a hidden achievement without
    // progress; an incremental one moves to that share of its steps.
    virtual void ReportProgress(std::string achievementId, double progress, Done done) = 0;
    // Adds steps to an incremental achievement (never beyond its total).
    virtual void IncrementAchievement(std::string achievementId, int steps, Done done) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) = 0;

    virtual void LoadScores(std::string leaderboardId, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                            std::function<void(LeaderboardScores)> done) = 0;
    // A leaderboard keeps the player's best score.
    virtual void ReportScore(std::int64_t score, std::string leaderboardId, Done done) = 0;

    // Opens the SDK's own screen.
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;

    // Groups the writes of the calls made until the batch ends (see WriteBatch).
    virtual WriteBatch BeginWriteBatch() { return {}; }
};

}  // namespace platform::gameservices
