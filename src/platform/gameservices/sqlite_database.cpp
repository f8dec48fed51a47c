#include "platform/gameservices/sqlite_database.hpp"
#include "platform/storage/folders.hpp"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

#include "platform/log/log.hpp"

namespace platform::gameservices {
namespace {

// Leaves a kept statement ready for its next use, whatever happened in this one.
struct Resetter {
    sqlite3_stmt* stmt;
    ~Resetter() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

SqliteDatabase::SqliteDatabase(std::filesystem::path file, std::string schema, std::string probe)
    : _file(std::move(file)), _schema(std::move(schema)), _probe(std::move(probe)) {
    std::string why;
    if (OpenAndCheck(why)) return;
    Close();
    if (std::filesystem::exists(_file)) {
        std::error_code ec;
        const std::filesystem::path aside = platform::folders::MoveDatabaseAside(_file, ec);
        if (ec)
            throw std::runtime_error("cannot move the damaged database " + _file.string() + " aside: " + ec.message());
        _movedAside = aside;
        log::Error("The database " + _file.string() + " is damaged (" + why + "); moved it to " + aside.string() +
                   " and started a fresh one");
    }
    if (!OpenAndCheck(why)) {
        Close();
        throw std::runtime_error("cannot create the database " + _file.string() + ": " + why);
    }
}

SqliteDatabase::~SqliteDatabase() {
    Close();
}

void SqliteDatabase::Close() {
    for (auto& [sql, stmt] : _statements) sqlite3_finalize(stmt);
    _statements.clear();
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

bool SqliteDatabase::OpenAndCheck(std::string& why) {
    if (std::error_code ec; std::filesystem::is_directory(_file, ec)) {
        why = "it is a folder, not a file";
        return false;
    }
    if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        why = _db ? sqlite3_errmsg(_db) : "cannot open";
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    std::string check;
    bool answered = false;
    if (!Query("PRAGMA quick_check", {}, [&](const Row& row) {
            if (!answered && !row.empty()) check = row[0].s;
            answered = true;
        })) {
        why = LastError();
        return false;
    }
    if (check != "ok") {
        why = check.empty() ? "quick check failed" : check;
        return false;
    }
    const std::string setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; " + _schema;
    char* err = nullptr;
    if (sqlite3_exec(_db, setup.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        why = err ? err : "setup failed";
        sqlite3_free(err);
        return false;
    }
    // Tables of another shape under the same names are damage too.
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(_db, _probe.c_str(), -1, &probe, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(_db);
        sqlite3_finalize(probe);
        return false;
    }
    sqlite3_finalize(probe);
    return true;
}

sqlite3_stmt* SqliteDatabase::Prepare(std::string_view sql, const std::vector<Value>& args) {
    sqlite3_stmt* stmt = nullptr;
    if (auto kept = _statements.find(sql); kept != _statements.end()) {
        stmt = kept->second;
    } else {
        if (sqlite3_prepare_v2(_db, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return nullptr;
        }
        _statements.emplace(std::string(sql), stmt);
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const Value& v = args[i];
        switch (v.kind) {
            case Value::Kind::Null:
                sqlite3_bind_null(stmt, index);
                break;
            case Value::Kind::Int:
                sqlite3_bind_int64(stmt, index, v.i);
                break;
            case Value::Kind::Text:
                sqlite3_bind_text(stmt, index, v.s.c_str(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT);
                break;
        }
    }
    return stmt;
}

bool SqliteDatabase::Execute(std::string_view sql, const std::vector<Value>& args) {
    return Query(sql, args, [](const Row&) {});
}

bool SqliteDatabase::Query(std::string_view sql, const std::vector<Value>& args,
                           const std::function<void(const Row&)>& onRow) {
    if (!_db) return false;
    sqlite3_stmt* stmt = Prepare(sql, args);
    if (!stmt) return Failed();
    Resetter resetter{stmt};
    return Run(stmt, onRow) || Failed();
}

bool SqliteDatabase::Failed() {
    _lastError = sqlite3_errmsg(_db);
    return false;
}

bool SqliteDatabase::InTransaction(const std::function<bool()>& write) {
    if (!_db) return false;
    // IMMEDIATE takes the write lock at once, so another writer makes us wait
    // here (the busy timeout) rather than fail halfway through.
    if (!Execute("BEGIN IMMEDIATE")) return false;
    if (write() && Execute("COMMIT")) return true;
    // A failed statement may have ended the transaction already; a failed
    // commit leaves it open.
    if (!sqlite3_get_autocommit(_db)) {
        const std::string why = _lastError;
        Execute("ROLLBACK");
        _lastError = why;
    }
    return false;
}

bool SqliteDatabase::Run(sqlite3_stmt* stmt, const std::function<void(const Row&)>& onRow) {
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) return true;
        if (rc != SQLITE_ROW) return false;
        Row row;
        const int columns = sqlite3_column_count(stmt);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_NULL:
                    row.push_back(Value{});
                    break;
                case SQLITE_INTEGER:
                    row.push_back(Value::Int(sqlite3_column_int64(stmt, c)));
                    break;
                default: {
                    const unsigned char* text = sqlite3_column_text(stmt, c);
                    row.push_back(Value::Text(text ? reinterpret_cast<const char*>(text) : ""));
                    break;
                }
            }
        }
        onRow(row);
    }
}

std::string SqliteDatabase::LastError() const {
    if (!_db) return "no database";
    return _lastError.empty() ? sqlite3_errmsg(_db) : _lastError;
}

}  // namespace platform::gameservices
