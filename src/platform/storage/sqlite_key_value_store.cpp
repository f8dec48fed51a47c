#include "platform/storage/sqlite_key_value_store.hpp"
#include "platform/storage/folders.hpp"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/log/log.hpp"

namespace platform {
namespace {

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

int ClampToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    std::string why;
    std::error_code existsError;
    if (OpenAndCheck(why, std::filesystem::exists(_file, existsError))) {
        LoadAll();
        return;
    }
    Close();
    if (std::filesystem::exists(_file)) {
        std::error_code ec;
        const std::filesystem::path aside = platform::folders::MoveDatabaseAside(_file, ec);
        if (ec) throw std::runtime_error("cannot move the damaged store " + _file.string() + " aside: " + ec.message());
        _movedAside = aside;
        log::Error("The settings store " + _file.string() + " is damaged (" + why + "); moved it to " +
                   aside.string() + " and started with defaults");
    }
    if (!OpenAndCheck(why, false)) {
        Close();
        throw std::runtime_error("cannot create the settings store " + _file.string() + ": " + why);
    }
    LoadAll();
}

SqliteKeyValueStore::~SqliteKeyValueStore() { Close(); }

void SqliteKeyValueStore::Close() {
    sqlite3_finalize(_put);
    _put = nullptr;
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

bool SqliteKeyValueStore::OpenAndCheck(std::string& why, bool existed) {
    if (std::error_code ec; std::filesystem::is_directory(_file, ec)) {
        why = "it is a folder, not a file";
        return false;
    }
    if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = _db ? sqlite3_errmsg(_db) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    {
        // sqlite3_open accepts a garbage file; the check does not.
        Statement check(_db, "PRAGMA quick_check");
        if (!check.stmt) {
            why = sqlite3_errmsg(_db);
            return false;
        }
        int rc = sqlite3_step(check.stmt);
        if (rc != SQLITE_ROW) {
            why = sqlite3_errmsg(_db);
            return false;
        }
        const unsigned char* result = sqlite3_column_text(check.stmt, 0);
        if (!result || std::string(reinterpret_cast<const char*>(result)) != "ok") {
            why = result ? reinterpret_cast<const char*>(result) : "quick check failed";
            return false;
        }
    }
    if (existed) {
        // A store the game made always has its table: one without it lost
        // what it held (or never held anything), and the player is told.
        Statement table(_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
        if (table.stmt && sqlite3_step(table.stmt) != SQLITE_ROW) {
            std::error_code ec;
            const bool empty = std::filesystem::file_size(_file, ec) == 0 && !ec;
            log::Warning("The settings store " + _file.string() +
                         (empty ? " is an empty file" : " holds no table of settings") +
                         "; starting with defaults (the wallet at 0)");
        }
    }
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);";
    char* err = nullptr;
    if (sqlite3_exec(_db, setup, nullptr, nullptr, &err) != SQLITE_OK) {
        why = err ? err : "setup failed";
        sqlite3_free(err);
        return false;
    }
    // A table of another shape under the same name is damage too.
    Statement probe(_db, "SELECT key, int_value, text_value FROM prefs LIMIT 1");
    if (!probe.stmt) {
        why = sqlite3_errmsg(_db);
        return false;
    }
    return true;
}

void SqliteKeyValueStore::LoadAll() {
    Statement all(_db, "SELECT key, int_value, text_value FROM prefs");
    if (!all.stmt) return;
    while (sqlite3_step(all.stmt) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(all.stmt, 0);
        if (!key) continue;
        std::string k(reinterpret_cast<const char*>(key));
        const int numberType = sqlite3_column_type(all.stmt, 1);
        if (numberType == SQLITE_TEXT) {
            // Only a hand could put a text there: the column makes numbers of
            // numeric texts. It is a text, not a number.
            const unsigned char* text = sqlite3_column_text(all.stmt, 1);
            std::string value(text ? reinterpret_cast<const char*>(text) : "");
            _oddNumbers[k] = "holds the text \"" + value + "\", not a number";
            _cache[k] = std::move(value);
        } else if (numberType == SQLITE_BLOB) {
            _oddNumbers[k] = "holds bytes, not a number";
        } else if (numberType != SQLITE_NULL) {
            // SQLite turns a fraction into a whole number toward zero, and
            // holds one beyond 64 bits at the nearest end.
            const std::int64_t value = sqlite3_column_int64(all.stmt, 1);
            if (numberType == SQLITE_FLOAT) {
                const unsigned char* text = sqlite3_column_text(all.stmt, 1);
                _oddNumbers[k] = "holds " + std::string(text ? reinterpret_cast<const char*>(text) : "?") +
                                 ", not a whole number";
            } else if (value != ClampToInt(value)) {
                _oddNumbers[k] = "holds " + std::to_string(value) + ", beyond the whole numbers the game keeps";
            }
            _cache[k] = value;
        } else if (sqlite3_column_type(all.stmt, 2) != SQLITE_NULL) {
            const unsigned char* text = sqlite3_column_text(all.stmt, 2);
            _cache[k] = std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
}

bool SqliteKeyValueStore::WriteRow(const std::string& key, const Value& value) {
    if (!_put && sqlite3_prepare_v2(_db,
                                    "INSERT INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3) "
                                    "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, "
                                    "text_value = excluded.text_value",
                                    -1, &_put, nullptr) != SQLITE_OK) {
        sqlite3_finalize(_put);
        _put = nullptr;
        return false;
    }
    sqlite3_bind_text(_put, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(_put, 2, *i);
        sqlite3_bind_null(_put, 3);
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_null(_put, 2);
        sqlite3_bind_text(_put, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const bool written = sqlite3_step(_put) == SQLITE_DONE;
    // Ready for the next write, and holding no pointer to this one's texts.
    // The reset repeats a failed step's error, which the caller still reads.
    sqlite3_reset(_put);
    sqlite3_clear_bindings(_put);
    return written;
}

void SqliteKeyValueStore::Put(std::string_view key, Value value) {
    auto kept = _cache.find(key);
    // Already stored, unless the row holds an odd form of it (3.5 read as 3).
    const bool stored = kept != _cache.end() && kept->second == value && !_unsaved.contains(key);
    if (stored && !_oddNumbers.contains(key)) return;
    std::string k(key);
    if (kept != _cache.end()) {
        kept->second = std::move(value);
    } else {
        _cache.emplace(k, std::move(value));
    }
    _oddNumbers.erase(k);
    _unsaved.insert(std::move(k));
    // Write this key and any earlier ones a failure left behind.
    for (auto it = _unsaved.begin(); it != _unsaved.end();) {
        if (WriteRow(*it, _cache.find(*it)->second)) {
            it = _unsaved.erase(it);
        } else {
            if (!_reportedWriteFailure) {
                log::Error("Cannot write the settings store " + _file.string() + ": " + sqlite3_errmsg(_db) +
                           "; the value is kept and will be written again");
                _reportedWriteFailure = true;
            }
            return;
        }
    }
    _reportedWriteFailure = false;
}

bool SqliteKeyValueStore::HasKey(std::string_view key) const { return _cache.find(key) != _cache.end(); }

std::optional<int> SqliteKeyValueStore::GetIntOpt(std::string_view key) const {
    auto it = _cache.find(key);
    if (it == _cache.end()) return std::nullopt;
    if (const auto* i = std::get_if<std::int64_t>(&it->second)) return ClampToInt(*i);
    return std::nullopt;
}

KeyValueStore::IntReading SqliteKeyValueStore::ReadInt(std::string_view key) const {
    const auto odd = _oddNumbers.find(key);
    if (odd != _oddNumbers.end()) return {GetIntOpt(key), odd->second};
    return KeyValueStore::ReadInt(key);
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto v = GetIntOpt(key);
    return v ? *v : defaultValue;
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) { Put(key, static_cast<std::int64_t>(value)); }

std::optional<std::string> SqliteKeyValueStore::GetText(std::string_view key) const {
    auto it = _cache.find(key);
    if (it == _cache.end()) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

}  // namespace platform
