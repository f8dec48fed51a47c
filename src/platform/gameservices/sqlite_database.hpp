#pragma once
// An SQLite file opened the way the game keeps its player data: WAL with
// synchronous=NORMAL (every statement, or every transaction, commits at once;
// a killed process loses nothing written), and a quick check at opening, because sqlite3_open
// accepts a garbage file and the check does not. A file that fails is moved
// aside (with its -wal and -shm) and a fresh one is started.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::gameservices {

class SqliteDatabase {
public:
    // schema: statements run after opening (CREATE TABLE IF NOT EXISTS ...);
    // probe: a query that must prepare on a database of the right shape.
    // Throws std::runtime_error when no database can be opened or made.
    SqliteDatabase(std::filesystem::path file, std::string schema, std::string probe);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // A bound value: integer, text or NULL.
    struct Value {
        enum class Kind { Null, Int, Text } kind = Kind::Null;
        std::int64_t i = 0;
        std::string s;
        static Value Int(std::int64_t v) { return {Kind::Int, v, {}}; }
        static Value Text(std::string v) { return {Kind::Text, 0, std::move(v)}; }
    };
    using Row = std::vector<Value>;

    // Runs a statement with ?1, ?2 ... bound; false (with LastError) on failure.
    // Statements are compiled once per text and kept for the next call.
    bool Execute(std::string_view sql, const std::vector<Value>& args = {});
    // Runs a query and hands every row to onRow; false on failure.
    bool Query(std::string_view sql, const std::vector<Value>& args, const std::function<void(const Row&)>& onRow);
    // Runs write inside one transaction and commits it when write returns
    // true. False when write returns false, a statement or the commit fails:
    // then nothing it wrote stays in the file, and LastError says why.
    bool InTransaction(const std::function<bool()>& write);

    // Why the last statement that failed did.
    std::string LastError() const;
    const std::filesystem::path& File() const { return _file; }
    // Where a damaged file was moved, when it was.
    const std::optional<std::filesystem::path>& MovedAside() const { return _movedAside; }

private:
    bool OpenAndCheck(std::string& why);
    void Close();
    sqlite3_stmt* Prepare(std::string_view sql, const std::vector<Value>& args);
    bool Run(sqlite3_stmt* stmt, const std::function<void(const Row&)>& onRow);
    bool Failed();

    std::filesystem::path _file;
    std::string _schema;
    std::string _probe;
    sqlite3* _db = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
    std::string _lastError;
    std::optional<std::filesystem::path> _movedAside;
};

}  // namespace platform::gameservices
