#include "platform/gameservices/local_game_services_store.hpp"

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "platform/log/log.hpp"

namespace platform::gameservices {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS player(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, steps INTEGER NOT NULL,"
    " revealed INTEGER NOT NULL, unlocked INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(leaderboard TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,"
    " PRIMARY KEY(leaderboard, player));";

constexpr const char* kProbe =
    "SELECT p.key, p.value, a.id, a.steps, a.revealed, a.unlocked, s.leaderboard, s.player, s.score"
    " FROM player p, achievements a, scores s LIMIT 0";

std::string NewPlayerId() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    const char* hex = "0123456789abcdef";
    std::string id = "local-";
    std::uint64_t bits = gen();
    for (int i = 0; i < 16; ++i, bits >>= 4) id += hex[bits & 0xF];
    return id;
}

using Value = SqliteDatabase::Value;

}  // namespace

LocalGameServicesStore::LocalGameServicesStore(std::filesystem::path file)
    : _db(std::move(file), kSchema, kProbe) {
    LoadAll();
    if (_playerId.empty()) {
        _playerId = NewPlayerId();
        if (!_db.Execute("INSERT INTO player(key, value) VALUES('id', ?1)", {Value::Text(_playerId)})) {
            throw std::runtime_error("cannot write the game services database " + _db.File().string() + ": " +
                                     _db.LastError());
        }
    }
}

void LocalGameServicesStore::LoadAll() {
    using Row = SqliteDatabase::Row;
    _db.Query("SELECT value FROM player WHERE key = 'id'", {}, [this](const Row& row) {
        if (row[0].kind == Value::Kind::Text) _playerId = row[0].s;
    });
    _db.Query("SELECT id, steps, revealed, unlocked FROM achievements", {}, [this](const Row& row) {
        if (row[0].kind != Value::Kind::Text) return;
        AchievementRecord r;
        r.steps = static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(row[1].i, std::int64_t{INT32_MAX})));
        r.revealed = row[2].i != 0;
        r.unlocked = row[3].i != 0;
        _achievements[row[0].s] = r;
    });
    _db.Query("SELECT leaderboard, score FROM scores WHERE player = ?1", {Value::Text(_playerId)},
              [this](const Row& row) {
                  if (row[0].kind == Value::Kind::Text && row[1].kind == Value::Kind::Int) _scores[row[0].s] = row[1].i;
              });
}

LocalGameServicesStore::~LocalGameServicesStore() {
    // A batch still open when the store closes loses nothing.
    if (PendingWrites() > 0) Flush();
}

LocalGameServicesStore::AchievementRecord LocalGameServicesStore::Achievement(std::string_view id) const {
    auto it = _achievements.find(id);
    return it == _achievements.end() ? AchievementRecord{} : it->second;
}

void LocalGameServicesStore::PutAchievement(std::string_view id, AchievementRecord record) {
    std::string key(id);
    _achievements[key] = record;
    _unsavedAchievements.insert(std::move(key));
    if (!InBatch()) Flush();
}

std::optional<std::int64_t> LocalGameServicesStore::Score(std::string_view leaderboardId) const {
    auto it = _scores.find(leaderboardId);
    if (it == _scores.end()) return std::nullopt;
    return it->second;
}

void LocalGameServicesStore::PutScore(std::string_view leaderboardId, std::int64_t score) {
    std::string key(leaderboardId);
    _scores[key] = score;
    _unsavedScores.insert(std::move(key));
    if (!InBatch()) Flush();
}

void LocalGameServicesStore::EndBatch() {
    if (_batchDepth == 0) return;
    if (--_batchDepth == 0) Flush();
}

void LocalGameServicesStore::Flush() {
    if (PendingWrites() == 0) return;
    // All that is pending goes in one transaction; what it wrote counts as
    // saved only once the commit went through.
    if (!_db.InTransaction([this] { return WritePending(); })) {
        if (!_reportedWriteFailure) {
            log::Error("Cannot write the game services database " + _db.File().string() + ": " + _db.LastError() +
                       "; the progress is kept and will be written again");
            _reportedWriteFailure = true;
        }
        return;
    }
    _unsavedAchievements.clear();
    _unsavedScores.clear();
    _reportedWriteFailure = false;
}

bool LocalGameServicesStore::WritePending() {
    for (const std::string& id : _unsavedAchievements) {
        const AchievementRecord& r = _achievements[id];
        if (!_db.Execute("INSERT INTO achievements(id, steps, revealed, unlocked) VALUES(?1, ?2, ?3, ?4)"
                         " ON CONFLICT(id) DO UPDATE SET steps = excluded.steps, revealed = excluded.revealed,"
                         " unlocked = excluded.unlocked",
                         {Value::Text(id), Value::Int(r.steps), Value::Int(r.revealed ? 1 : 0),
                          Value::Int(r.unlocked ? 1 : 0)})) {
            return false;
        }
    }
    for (const std::string& board : _unsavedScores) {
        if (!_db.Execute("INSERT INTO scores(leaderboard, player, score) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(leaderboard, player) DO UPDATE SET score = excluded.score",
                         {Value::Text(board), Value::Text(_playerId), Value::Int(_scores[board])})) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::gameservices
