#include "gameplay/money_controller.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "core/signals.hpp"
#include "gameplay_fixture.hpp"
#include "platform/log/log.hpp"
#include "platform/storage/sqlite_key_value_store.hpp"
#include "support/sqlite_connection.hpp"

namespace {

using gameplay_test::Recorder;
using gameplay_test::Stage;

struct Wallet : Stage {
    explicit Wallet(std::optional<int> stored) {
        if (stored) Prefs().SetInt("Money", *stored);
        money.Init();
    }
    ~Wallet() { money.Dispose(); }
    int Stored() { return Prefs().GetInt("Money", -12345); }

    sv::MoneyController money;
    Recorder<sv::MoneyChangedSignal> changes{bus};
};

TEST(MoneyController, ReadsTheStoredBalanceAndStoresEveryChange) {
    Wallet fresh(std::nullopt);
    EXPECT_EQ(fresh.money.Money(), 0);

    Wallet w(1000);
    EXPECT_EQ(w.money.Money(), 1000);
    w.bus.Invoke(sv::AddMoneySignal(450300));
    EXPECT_EQ(w.money.Money(), 451300);
    EXPECT_EQ(w.Stored(), 451300);
    w.bus.Invoke(sv::SpendMoneySignal(51300));
    EXPECT_EQ(w.money.Money(), 400000);
    EXPECT_EQ(w.Stored(), 400000);
    ASSERT_EQ(w.changes.Count(), 2u);
    EXPECT_EQ(w.changes.signals[0].Money, 451300);
    EXPECT_EQ(w.changes.signals[1].Money, 400000);
}

TEST(MoneyController, APurchaseLargerThanTheBalanceChangesNothing) {
    Wallet w(999);
    EXPECT_FALSE(w.money.HaveEnoughMoney(1000));
    EXPECT_TRUE(w.money.HaveEnoughMoney(999));
    w.bus.Invoke(sv::SpendMoneySignal(1000));
    EXPECT_EQ(w.money.Money(), 999);
    EXPECT_EQ(w.Stored(), 999);
    EXPECT_EQ(w.changes.Count(), 0u);
    // Paying exactly the balance is allowed.
    w.bus.Invoke(sv::SpendMoneySignal(999));
    EXPECT_EQ(w.money.Money(), 0);
}

TEST(MoneyController, APrizeOfZeroStillPublishesAndStoresTheBalance) {
    Wallet w(std::nullopt);
    w.bus.Invoke(sv::GamePrizeCalculatedSignal(0));
    ASSERT_EQ(w.changes.Count(), 1u);
    EXPECT_EQ(w.changes.Last().Money, 0);
    EXPECT_EQ(w.Stored(), 0);  // the key now exists
    w.bus.Invoke(sv::GamePrizeCalculatedSignal(1000000));
    EXPECT_EQ(w.Stored(), 1000000);
}

TEST(MoneyController, TheBalanceSaturatesInsteadOfWrapping) {
    struct Case {
        int start;
        int credit;
        int expected;
    };
    for (const Case c : {Case{INT_MAX - 10, 10, INT_MAX}, Case{INT_MAX - 10, 11, INT_MAX},
                         Case{INT_MAX, 1000000, INT_MAX}, Case{2'000'000'000, 1'000'000'000, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.credit));
        Wallet w(c.start);
        w.money.AddMoney(c.credit);
        EXPECT_EQ(w.money.Money(), c.expected);
        EXPECT_EQ(w.Stored(), c.expected);
    }
    // Debits stop at the smallest value likewise (a stored negative balance
    // reads as 0, so the wallet gets there only by debits).
    Wallet low(0);
    low.money.AddMoney(INT_MIN + 5);
    low.money.AddMoney(-10);
    EXPECT_EQ(low.money.Money(), INT_MIN);
    EXPECT_EQ(low.Stored(), INT_MIN);
    // A saturated wallet still pays for things.
    Wallet full(INT_MAX);
    full.bus.Invoke(sv::GamePrizeCalculatedSignal(1000000));
    full.bus.Invoke(sv::SpendMoneySignal(100000));
    EXPECT_EQ(full.money.Money(), INT_MAX - 100000);
}

TEST(MoneyController, DisposeStopsListening) {
    Wallet w(10);
    w.money.Dispose();
    w.bus.Invoke(sv::AddMoneySignal(5));
    w.bus.Invoke(sv::GamePrizeCalculatedSignal(5));
    EXPECT_EQ(w.money.Money(), 10);
    EXPECT_EQ(w.Stored(), 10);
}

// A wallet read from a store file as someone left it: prepare writes the
// file, then the store is opened and the wallet reads it.
struct WalletFromFile {
    explicit WalletFromFile(const std::function<void(const std::filesystem::path&)>& prepare)
        : file(Prepared(dir.Path() / "prefs.sqlite3", prepare)), rt(StoreAt(file)) {
        sv::ServiceLocator::Initialize();
        sv::ServiceLocator::Current().Register<sv::EventBus>(&bus);
        money.Init();
    }
    ~WalletFromFile() {
        money.Dispose();
        sv::ServiceLocator::Initialize();
    }
    static std::filesystem::path Prepared(const std::filesystem::path& file,
                                          const std::function<void(const std::filesystem::path&)>& prepare) {
        prepare(file);
        return file;
    }
    static testing_support::TestRuntimeOptions StoreAt(const std::filesystem::path& file) {
        testing_support::TestRuntimeOptions options;
        options.store = std::make_unique<platform::SqliteKeyValueStore>(file);
        return options;
    }

    platform::log::ScopedLogCapture log;  // from before the store opens
    testing_support::TempDir dir;
    std::filesystem::path file;
    sv::EventBus bus;
    testing_support::TestRuntime rt;
    sv::MoneyController money;
};

// A store the game made, then edited by hand through SQL.
std::function<void(const std::filesystem::path&)> Edited(std::string sql) {
    return [sql](const std::filesystem::path& file) {
        { platform::SqliteKeyValueStore made(file); }
        testing_support::SqliteConnection(file).Exec(sql);
    };
}

TEST(MoneyController, ADamagedOrHandEditedBalanceIsReadSoundlyAndSaidInOneLineNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> prepare;
        int read;               // the balance the wallet starts from
        const char* mentioned;  // what the line says was stored (empty: no line at all)
    };
    const auto row = [](const std::string& values) {
        return Edited("INSERT INTO prefs(key, int_value, text_value) VALUES ('Money', " + values + ")");
    };
    const Case cases[] = {
        {"a plain balance", row("1500, NULL"), 1500, ""},
        {"negative", row("-500, NULL"), 0, "-500"},
        {"beyond the largest balance", row("9999999999, NULL"), INT_MAX, "9999999999"},
        {"far below zero", row("-9999999999, NULL"), 0, "-9999999999"},
        {"fractional", row("1234.75, NULL"), 1234, "1234.75"},
        {"a text where the number goes", row("'много', NULL"), 0, "много"},
        {"a text value", row("NULL, '1000'"), 0, "1000"},
        {"an empty store file", [](const std::filesystem::path& file) { std::ofstream{file}; }, 0, "empty"},
        {"a store without its table", Edited("DROP TABLE prefs; CREATE TABLE other(x)"), 0, "no table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WalletFromFile wallet(c.prepare);
        EXPECT_EQ(wallet.money.Money(), c.read);
        if (std::string(c.mentioned).empty()) {
            EXPECT_TRUE(wallet.log.Entries().empty());
            continue;
        }
        ASSERT_EQ(wallet.log.Entries().size(), 1u);
        const std::string& line = wallet.log.Entries()[0].text;
        EXPECT_NE(line.find(wallet.file.string()), std::string::npos) << line;
        EXPECT_NE(line.find(c.mentioned), std::string::npos) << line;
        // Nothing is written back until the balance changes.
        wallet.bus.Invoke(sv::AddMoneySignal(10));
        EXPECT_EQ(wallet.rt.Prefs().GetInt("Money", -1), c.read + (c.read == INT_MAX ? 0 : 10));
    }
}

}  // namespace
