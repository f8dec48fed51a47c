#pragma once
// The wallet as the screens show it.
//
//   GameThemePriceElement  a collection's price: "15 000" and the vantik;
//   MoneyPanelElement      the balance: "0" or "1 500 000", redrawn at every
//                          change of the wallet.
//
// The balance panel has no button of its own: vantiks are earned in games.

#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Text;
}

namespace sv {

struct MoneyChangedSignal;

class GameThemePriceElement : public platform::Named<GameThemePriceElement, platform::Component> {
public:
    platform::WeakRef<platform::Text> _moneyValue;

    void SetPrice(int price);
};

class MoneyPanelElement : public platform::Named<MoneyPanelElement, platform::Component> {
public:
    platform::WeakRef<platform::Text> _moneyValue;

protected:
    // Shows the wallet's balance and follows its changes from then on.
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnMoneyChanged(const MoneyChangedSignal& signal);
    void ShowMoney(int money);

    Subscriptions _subscriptions;
};

}  // namespace sv
