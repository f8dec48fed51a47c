#include "gameplay/money_controller.hpp"

#include <algorithm>
#include <limits>

#include "core/event_bus.hpp"
#include "core/signals.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"

namespace sv {

void MoneyController::Init() {
    _money = platform::Runtime::Current().Prefs().GetInt(StringConstants::MONEY, 0);
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<AddMoneySignal>(*_eventBus, this, &MoneyController::AddMoney, 0);
    _subscriptions.Subscribe<SpendMoneySignal>(*_eventBus, this, &MoneyController::WithdrawMoney, 0);
    _subscriptions.Subscribe<MoneyChangedSignal>(*_eventBus, this, &MoneyController::MoneyChanged, 0);
    _subscriptions.Subscribe<GamePrizeCalculatedSignal>(*_eventBus, this, &MoneyController::OnPrizeCalculated, 0);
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
