#pragma once
// The control block under the carousel. It follows the focused collection:
// free or bought -> the opened wheel and no buttons; on trial -> the opened
// wheel, the trial games left and the buy button; for sale -> the closed
// wheel, the try and buy buttons. The buy button shows the price.
//
// A click on the centred cover chooses a playable collection (its miniature
// goes into the wheel, the lifeline sockets appear and the lifeline choice
// opens), offers the purchase when the wallet covers the price, and offers
// trial games otherwise. A purchase pays, stores the collection as bought and
// unlocks its purchase achievement; a watched video gives the focused
// collection five trial games.

#include <string>

#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/ui_kit.hpp"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

namespace sv {

class EventBus;
class GameCollectionTryingAttemptsElement;
class GameThemeData;
class GameThemePriceElement;
class SelectWheelElement;
struct GameCoverClickedSignal;
struct GameCoverFocusedSignal;
struct GameThemeDeselectedSignal;
struct RewardTryingAttemptsSignal;

class GameSelectWheelElement : public platform::Named<GameSelectWheelElement, platform::Component> {
public:
    // Set by the template.
    platform::WeakRef<platform::Button> tryButton;
    platform::WeakRef<platform::Button> buyButton;
    platform::WeakRef<SelectWheelElement> _selectWheelElement;
    platform::WeakRef<platform::Button> infoButton;
    platform::WeakRef<platform::Button> aboutLifelinesButton;
    platform::WeakRef<GameCollectionTryingAttemptsElement> _gameCollectionTryingAttemptsElement;
    platform::WeakRef<GameThemePriceElement> _gameThemePriceElement;
    platform::WeakRef<platform::SceneObject> layoutControls;
    platform::WeakRef<platform::SceneObject> lifelinesSockets;
    // Where the wheel stands: under the carousel (its area and its place in
    // it), or beside the chosen lifelines, scaled, while they are chosen.
    platform::WeakRef<platform::SceneObject> wheelArea;
    platform::kit::Placement wheelAreaHome{};
    platform::kit::Placement wheelHome{};
    platform::kit::Placement wheelBesideLifelines{};
    float besideLifelinesScale = 1.0f;

    // Subscribes to the carousel's and the ads' signals and wires the buttons.
    void Init();

    // Shows the current collection's state.
    void RefreshWheel();
    void TryToSelectGameTheme(const GameCoverClickedSignal&);
    // The purchase offer for this collection.
    void BuyGameTheme(int price, const GameThemeData& collection);
    void OnRewardTryingAttempts(const RewardTryingAttemptsSignal&);
    void GameThemeDeselected(const GameThemeDeselectedSignal&);

    // Beside the lifeline choice the wheel shows only itself and the chosen
    // collection's miniature; back under the carousel, its buttons again.
    void StandBesideLifelines(bool beside);
    bool StandsBesideLifelines() const { return _besideLifelines; }

    int GameID() const { return _gameID; }
    bool IsPurchased() const { return _isPurchased; }
    bool IsCollectionTrying() const { return _isCollectionTrying; }

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnFocused(const GameCoverFocusedSignal&) { RefreshWheel(); }
    void OnBuyButton();
    void Buy(int price, const GameThemeData& collection);
    void ShowButtons();
    void HideButtons();
    void SetLifelinesShown(bool shown);
    void RebuildLayout();

    int _gameID = 0;
    int _collectionTryingAttemptsAmount = 0;
    bool _isCollectionTrying = false;
    bool _isPurchased = false;
    bool _lifelinesShown = false;
    bool _besideLifelines = false;
    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
    Subscriptions _buyListener;
};

// The texts of the wheel's simple dialogs.
namespace wheel_texts {
inline constexpr const char* kInfoTitle = "Информация о сборнике вопросов";
inline constexpr const char* kInfoMessage = "В будущих обновлениях у каждого сборника будет описание.";
inline constexpr const char* kUnderstood = "Понятно";
inline constexpr const char* kBuyTitle = "Покупка сборника";
inline constexpr const char* kBuyMessage = "Вы действительно желаете приобрести данный сборник вопросов?";
inline constexpr const char* kNo = "Нет";
inline constexpr const char* kYesBuy = "Да, купить";
inline constexpr const char* kPoorTitle = "Маловато будет";
inline constexpr const char* kPoorMessage =
    "К сожалению у вас недостаточно вантиков для покупки данного сборника вопросов.";
}  // namespace wheel_texts

}  // namespace sv
