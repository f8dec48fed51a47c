#include "gameplay/money_controller.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "core/event_bus.hpp"
#include "core/signals.hpp"
#include "core/string_constants.hpp"
#include "platform/log/log.hpp"
#include "platform/runtime/runtime.hpp"

namespace sv {

void MoneyController::Init() {
    _money = ReadStoredBalance();
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<AddMoneySignal>(*_eventBus, this, &MoneyController::AddMoney, 0);
    _subscriptions.Subscribe<SpendMoneySignal>(*_eventBus, this, &MoneyController::WithdrawMoney, 0);
    _subscriptions.Subscribe<MoneyChangedSignal>(*_eventBus, this, &MoneyController::MoneyChanged, 0);
    _subscriptions.Subscribe<GamePrizeCalculatedSignal>(*_eventBus, this, &MoneyController::OnPrizeCalculated, 0);
}

int MoneyController::ReadStoredBalance() {
    const platform::KeyValueStore& prefs = platform::Runtime::Current().Prefs();
    const platform::KeyValueStore::IntReading reading = prefs.ReadInt(StringConstants::MONEY);
    int balance = reading.value.value_or(0);
    std::string problem = reading.problem;
    // The game never stores a negative balance, so one is damage.
    if (balance < 0) {
        if (problem.empty()) problem = "holds " + std::to_string(balance);
        problem += ", and a wallet is never negative";
        balance = 0;
    }
    if (!problem.empty()) {
        platform::log::Warning("Wallet: " + prefs.Name() + ": " + std::string(StringConstants::MONEY) + " " +
                               problem + "; the wallet reads it as " + std::to_string(balance));
    }
    return balance;
}

void MoneyController::Dispose() {
    if (!_eventBus) return;
    _subscriptions.Clear();
}

void MoneyController::AddMoney(const AddMoneySignal& signal) { AddMoney(signal.Value); }

void MoneyController::AddMoney(int value) { SetBalance(static_cast<long long>(_money) + value); }

void MoneyController::WithdrawMoney(const SpendMoneySignal& signal) {
    if (_money < signal.Value) return;
    SetBalance(static_cast<long long>(_money) - signal.Value);
}

void MoneyController::SetBalance(long long balance) {
    // Computed in 64 bits, so the sum of two 32-bit values is exact here.
    _money = static_cast<int>(std::clamp<long long>(balance, std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
    _eventBus->Invoke(MoneyChangedSignal(_money));
}

void MoneyController::MoneyChanged(const MoneyChangedSignal& signal) {
    platform::Runtime::Current().Prefs().SetInt(StringConstants::MONEY, signal.Money);
}

void MoneyController::OnPrizeCalculated(const GamePrizeCalculatedSignal& signal) { AddMoney(signal.prize); }

}  // namespace sv
