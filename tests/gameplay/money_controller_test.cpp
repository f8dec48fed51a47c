#include "gameplay/money_controller.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "core/signals.hpp"
#include "gameplay_fixture.hpp"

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
                         Case{INT_MAX, 1000000, INT_MAX}, Case{2'000'000'000, 1'000'000'000, INT_MAX},
                         Case{INT_MIN + 5, -10, INT_MIN}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.credit));
        Wallet w(c.start);
        w.money.AddMoney(c.credit);
        EXPECT_EQ(w.money.Money(), c.expected);
        EXPECT_EQ(w.Stored(), c.expected);
    }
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

}  // namespace
