#pragma once
// A second connection to a database file the code under test keeps open, as
// another program would have: it sees only what was committed, and a test may
// set triggers through it that count or refuse the code's writes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

class SqliteConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file;
        }
        sqlite3_busy_timeout(_db, 2000);
    }
    ~SqliteConnection() { sqlite3_close(_db); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void Exec(const std::string& sql) {
        char* err = nullptr;
        if (sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) ADD_FAILURE() << err << " in " << sql;
        sqlite3_free(err);
    }

    // The first column of the first row, with ?1 bound to arg; nothing when there is no row.
    std::optional<std::int64_t> Int(const std::string& sql, const std::optional<std::string>& arg = std::nullopt) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(_db) << " in " << sql;
            return std::nullopt;
        }
        if (arg) sqlite3_bind_text(stmt, 1, arg->c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::int64_t> value;
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        return value;
    }

    // The rows of a table, or -1 when it cannot be counted.
    std::int64_t Count(const std::string& table) { return Int("SELECT count(*) FROM " + table).value_or(-1); }

private:
    sqlite3* _db = nullptr;
};

}  // namespace testing_support
