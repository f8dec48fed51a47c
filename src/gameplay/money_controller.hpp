#pragma once
// The player's wallet of vantiks. The balance lives in the key-value store
// under "Money" and every change is written at once. Each scene has its own
// controller, which reads the stored balance when it starts.
//
// The balance is a 32-bit number: a credit that would pass its largest value
// leaves the balance at that largest value instead of wrapping round to a
// negative one (and a debit likewise stops at the smallest).
//
// A stored balance that is not a plain whole number (a fraction, a text, one
// beyond 32 bits) or is negative is read as the nearest sound balance (the
// whole part, the largest balance, or 0) with one warning naming the store's
// file; the store is left as it is until the balance next changes.

#include "core/service_locator.hpp"
#include "core/subscriptions.hpp"
#include "core/wallet.hpp"

namespace sv {

class EventBus;
struct AddMoneySignal;
struct SpendMoneySignal;
struct MoneyChangedSignal;
struct GamePrizeCalculatedSignal;

class MoneyController : public IWallet, public IDisposable {
public:
    // Reads the stored balance and subscribes to the wallet's signals.
    void Init();
    void Dispose() override;

    int Money() const override { return _money; }
    bool HaveEnoughMoney(int money) const { return _money >= money; }

    void AddMoney(const AddMoneySignal& signal);
    void AddMoney(int value);
    // Pays the signal's value when the balance covers it; otherwise nothing
    // happens at all (callers ask HaveEnoughMoney first).
    void WithdrawMoney(const SpendMoneySignal& signal);
    // Stores every new balance.
    void MoneyChanged(const MoneyChangedSignal& signal);
    // Credits the prize of every stopped game, a prize of 0 included.
    void OnPrizeCalculated(const GamePrizeCalculatedSignal& signal);

private:
    void SetBalance(long long balance);
    static int ReadStoredBalance();

    int _money = 0;
    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
};

}  // namespace sv
