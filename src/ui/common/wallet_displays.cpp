#include "ui/common/wallet_displays.hpp"

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "core/wallet.hpp"
#include "platform/ui/text.hpp"
#include "ui/common/money_format.hpp"

namespace sv {

void GameThemePriceElement::SetPrice(int price) {
    if (platform::Text* text = _moneyValue.Get()) text->text = FormatPrice(price);
}

void MoneyPanelElement::Start() {
    auto& registry = ServiceLocator::Current();
    if (IWallet* money = registry.Get<IWallet>()) ShowMoney(money->Money());
    if (EventBus* bus = registry.Get<EventBus>()) {
        _subscriptions.Subscribe<MoneyChangedSignal>(*bus, this, &MoneyPanelElement::OnMoneyChanged, 0);
    }
}

void MoneyPanelElement::OnMoneyChanged(const MoneyChangedSignal& signal) { ShowMoney(signal.Money); }

void MoneyPanelElement::ShowMoney(int money) {
    if (platform::Text* text = _moneyValue.Get()) text->text = FormatBalance(money);
}

}  // namespace sv
