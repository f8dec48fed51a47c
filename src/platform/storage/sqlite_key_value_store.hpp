#pragma once
// The key-value store in an SQLite file (prefs.sqlite3 in the user folder):
// table prefs(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT), one
// value set per row, every write committed at once in WAL mode with
// synchronous=NORMAL. A file that is not a database, or fails its quick
// check, is moved aside and a fresh store is started. A file that was there
// but is empty or holds no prefs table starts from defaults with one line
// saying so.
//
// Values are also kept in memory: if a write fails (a full disk), the game
// goes on with the value and the write is tried again with the next one. A
// write of the value a key already holds, with nothing pending for it, is
// not written again.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "platform/storage/key_value_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    // Throws std::runtime_error when no store can be opened or created there.
    explicit SqliteKeyValueStore(std::filesystem::path file);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::optional<int> GetIntOpt(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    std::optional<std::string> GetText(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    // A number stored as a fraction, beyond int, as a text or as bytes is
    // said here (the value the other reads give stays as before).
    IntReading ReadInt(std::string_view key) const override;
    std::string Name() const override { return _file.string(); }

    const std::filesystem::path& File() const { return _file; }
    // Where a damaged file was moved, when it was.
    const std::optional<std::filesystem::path>& MovedAside() const { return _movedAside; }
    std::size_t PendingWrites() const { return _unsaved.size(); }

private:
    using Value = std::variant<std::int64_t, std::string>;
    bool OpenAndCheck(std::string& why, bool existed);
    void Close();
    void LoadAll();
    bool WriteRow(const std::string& key, const Value& value);
    void Put(std::string_view key, Value value);

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _put = nullptr;  // the upsert, prepared at its first use and kept
    std::map<std::string, Value, std::less<>> _cache;
    std::set<std::string, std::less<>> _unsaved;
    // What was odd about a key's stored number when the file was read; gone
    // once the key is written.
    std::map<std::string, std::string, std::less<>> _oddNumbers;
    std::optional<std::filesystem::path> _movedAside;
    bool _reportedWriteFailure = false;
};

}  // namespace platform
