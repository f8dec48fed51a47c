#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/log.hpp"
#include "platform/storage/memory_key_value_store.hpp"
#include "platform/storage/sqlite_key_value_store.hpp"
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
