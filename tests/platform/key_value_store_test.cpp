#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/storage/memory_key_value_store.hpp"
#include "platform/storage/sqlite_key_value_store.hpp"
#include "support/sqlite_connection.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::KeyValueStore;
using platform::MemoryKeyValueStore;
using platform::SqliteKeyValueStore;
using testing_support::TempDir;

// Both stores must behave alike.
template <typename Store>
struct KeyValueStoreContract : ::testing::Test {
    TempDir dir;
    std::unique_ptr<KeyValueStore> Make() {
        if constexpr (std::is_same_v<Store, SqliteKeyValueStore>) {
            return std::make_unique<SqliteKeyValueStore>(dir.Path() / "prefs.sqlite3");
        } else {
            return std::make_unique<MemoryKeyValueStore>();
        }
    }
};
using Stores = ::testing::Types<MemoryKeyValueStore, SqliteKeyValueStore>;
TYPED_TEST_SUITE(KeyValueStoreContract, Stores);

TYPED_TEST(KeyValueStoreContract, DefaultsEncodingsAndTypes) {
    auto store = this->Make();
    EXPECT_FALSE(store->HasKey("Money"));
    EXPECT_EQ(store->GetInt("Money"), 0);
    EXPECT_EQ(store->GetInt("settingsMusic", 1), 1);
    EXPECT_EQ(store->GetString("selectedGameCollection_"), "");
    EXPECT_FALSE(store->GetText("appVersion").has_value());

    store->SetInt("Money", -7);
    store->SetString("selectedGameCollection_", "история «1»");
    EXPECT_TRUE(store->HasKey("Money"));
    EXPECT_EQ(store->GetInt("Money"), -7);
    EXPECT_EQ(store->GetString("selectedGameCollection_"), "история «1»");
    // A key holds one value: asked for the other type it reads as the default.
    EXPECT_EQ(store->GetString("Money", "none"), "none");
    EXPECT_EQ(store->GetInt("selectedGameCollection_", 42), 42);
    store->SetString("Money", "text now");
    EXPECT_EQ(store->GetInt("Money", 5), 5);
}

TEST(SqliteKeyValueStore, ValuesSurviveReopeningAndEveryRowHoldsOneValue) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    {
        SqliteKeyValueStore store(file);
        store.SetInt("Money", 450300);
        store.SetString("appVersion", "0.1.0");
        store.SetInt("appVersion", 3);  // a later write of the other type replaces the row
    }
    SqliteKeyValueStore again(file);
    EXPECT_EQ(again.GetInt("Money"), 450300);
    EXPECT_EQ(again.GetInt("appVersion"), 3);
    EXPECT_FALSE(again.GetText("appVersion").has_value());
}

using OtherConnection = testing_support::SqliteConnection;

TEST(SqliteKeyValueStore, AValueAKeyAlreadyHoldsIsNotWrittenAgain) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    {
        SqliteKeyValueStore store(file);
        store.SetInt("Money", 5);
        store.SetString("selectedGameCollection_", "history");
        OtherConnection other(file);
        other.Exec(
            "CREATE TABLE writes(key TEXT);"
            "CREATE TRIGGER count_inserts AFTER INSERT ON prefs BEGIN INSERT INTO writes VALUES(NEW.key); END;"
            "CREATE TRIGGER count_updates AFTER UPDATE ON prefs BEGIN INSERT INTO writes VALUES(NEW.key); END;");
        struct Case {
            const char* what;
            std::function<void()> set;
            bool written;
        };
        const std::vector<Case> cases = {
            {"the same number", [&] { store.SetInt("Money", 5); }, false},
            {"another number", [&] { store.SetInt("Money", 6); }, true},
            {"the same text", [&] { store.SetString("selectedGameCollection_", "history"); }, false},
            {"the number's digits as a text", [&] { store.SetString("Money", "6"); }, true},
            {"the number again, over its text", [&] { store.SetInt("Money", 6); }, true},
            {"a new key with the default value", [&] { store.SetInt("settingsMusic", 0); }, true},
            {"that key again", [&] { store.SetInt("settingsMusic", 0); }, false},
            {"an empty text over a number", [&] { store.SetString("settingsMusic", ""); }, true},
        };
        std::int64_t writes = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.set();
            writes += c.written ? 1 : 0;
            EXPECT_EQ(other.Count("writes"), writes);
        }
    }
    SqliteKeyValueStore again(file);
    EXPECT_EQ(again.GetInt("Money"), 6);
    EXPECT_EQ(again.GetString("selectedGameCollection_"), "history");
    EXPECT_EQ(again.GetText("settingsMusic"), std::optional<std::string>(""));
}

TEST(SqliteKeyValueStore, AFailedWriteIsLoggedOnceKeptAndWrittenAgainEvenWithTheSameValue) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    {
        SqliteKeyValueStore store(file);
        store.SetInt("Money", 5);
        OtherConnection other(file);
        other.Exec(
            "CREATE TRIGGER refuse_inserts BEFORE INSERT ON prefs"
            " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;"
            "CREATE TRIGGER refuse_updates BEFORE UPDATE ON prefs"
            " BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;");
        platform::log::ScopedLogCapture log;
        store.SetInt("Money", 5);
        EXPECT_EQ(log.Count(platform::log::Level::Error), 0) << "an unchanged value is not written, so cannot fail";
        store.SetInt("Money", 6);
        EXPECT_EQ(log.Count(platform::log::Level::Error), 1);
        EXPECT_TRUE(log.Contains(platform::log::Level::Error, file.string()));
        EXPECT_TRUE(log.Contains(platform::log::Level::Error, "refused by the test"));
        EXPECT_EQ(store.GetInt("Money"), 6) << "the game goes on with the value";
        EXPECT_EQ(store.PendingWrites(), 1u);
        store.SetInt("Money", 6);
        EXPECT_EQ(log.Count(platform::log::Level::Error), 1) << "one line for a failure that goes on";

        other.Exec("DROP TRIGGER refuse_inserts; DROP TRIGGER refuse_updates;");
        store.SetInt("Money", 6);  // the same value, still pending: written now
        EXPECT_EQ(store.PendingWrites(), 0u);
    }
    SqliteKeyValueStore again(file);
    EXPECT_EQ(again.GetInt("Money"), 6);
}

TEST(SqliteKeyValueStore, ANumberStoredInAnOddFormIsSaidAndRewrittenEvenWithTheValueItReadsAs) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    { SqliteKeyValueStore made(file); }
    OtherConnection(file).Exec("INSERT INTO prefs(key, int_value, text_value) VALUES ('Money', 3.5, NULL)");
    SqliteKeyValueStore store(file);
    const auto reading = store.ReadInt("Money");
    EXPECT_EQ(reading.value, 3);
    EXPECT_EQ(reading.problem, "holds 3.5, not a whole number");
    store.SetInt("Money", 3);  // what it reads as: still written, as a whole number
    OtherConnection other(file);
    EXPECT_EQ(other.Int("SELECT typeof(int_value) = 'integer' AND int_value = 3 FROM prefs WHERE key = 'Money'"), 1);
    EXPECT_EQ(store.ReadInt("Money").problem, "");
}

TEST(SqliteKeyValueStore, AGarbageFileIsMovedAsideNeverDeleted) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just some bytes that look nothing like SQLite at all";
    }
    platform::log::ScopedLogCapture log;
    SqliteKeyValueStore store(file);
    ASSERT_TRUE(store.MovedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*store.MovedAside()));
    EXPECT_EQ(log.Count(platform::log::Level::Error), 1);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, file.string()));
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, store.MovedAside()->string()));
    EXPECT_EQ(store.GetInt("Money"), 0);
    store.SetInt("Money", 10);
    SqliteKeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Money"), 10);
    EXPECT_FALSE(reopened.MovedAside().has_value());
}

TEST(SqliteKeyValueStore, ADamagedDatabaseIsMovedAside) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.sqlite3";
    {
        SqliteKeyValueStore store(file);
        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'x'));
    }
    // Keep the header, scribble over the pages behind it.
    {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096);
        for (int i = 0; i < 8192; ++i) f.put(static_cast<char>(i * 37));
    }
    platform::log::ScopedLogCapture log;
    SqliteKeyValueStore store(file);
    EXPECT_TRUE(store.MovedAside().has_value());
    EXPECT_FALSE(store.HasKey("key1"));
}

}  // namespace
