#pragma once
// What the local game services remember between runs, in
// gameservices.sqlite3 in the user folder: the local player's id, the state of
// every achievement the player has touched and the player's leaderboard scores.
//
// Values are also kept in memory: a write that fails (a full disk) is logged
// once, the game goes on with the value, and the write is tried again with the
// next one.
//
// Each change is written at once, in a transaction of its own; between
// BeginBatch and the matching EndBatch changes are kept and all written in one
// transaction at the EndBatch (all of them or, when it fails, none).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/gameservices/sqlite_database.hpp"

namespace platform::gameservices {

class LocalGameServicesStore {
public:
    struct AchievementRecord {
        int steps = 0;
        bool revealed = false;
        bool unlocked = false;
        bool operator==(const AchievementRecord&) const = default;
    };

    // Throws std::runtime_error when no database can be opened or made there.
    explicit LocalGameServicesStore(std::filesystem::path file);
    // Writes what is still pending (an open batch's changes too).
    ~LocalGameServicesStore();
    LocalGameServicesStore(const LocalGameServicesStore&) = delete;
    LocalGameServicesStore& operator=(const LocalGameServicesStore&) = delete;

    // Made once, at the first opening, and kept.
    const std::string& PlayerId() const { return _playerId; }

    // An achievement never touched reads as the default record.
    AchievementRecord Achievement(std::string_view id) const;
    void PutAchievement(std::string_view id, AchievementRecord record);

    // The local player's score on a leaderboard.
    std::optional<std::int64_t> Score(std::string_view leaderboardId) const;
    void PutScore(std::string_view leaderboardId, std::int64_t score);

    // Batches nest; the outermost EndBatch writes.
    void BeginBatch() { ++_batchDepth; }
    void EndBatch();
    bool InBatch() const { return _batchDepth > 0; }

    std::size_t PendingWrites() const { return _unsavedAchievements.size() + _unsavedScores.size(); }
    const std::filesystem::path& File() const { return _db.File(); }
    const std::optional<std::filesystem::path>& MovedAside() const { return _db.MovedAside(); }

private:
    void LoadAll();
    void Flush();
    bool WritePending();

    SqliteDatabase _db;
    std::string _playerId;
    std::map<std::string, AchievementRecord, std::less<>> _achievements;
    std::map<std::string, std::int64_t, std::less<>> _scores;
    std::set<std::string, std::less<>> _unsavedAchievements;
    std::set<std::string, std::less<>> _unsavedScores;
    bool _reportedWriteFailure = false;
    int _batchDepth = 0;
};

}  // namespace platform::gameservices
