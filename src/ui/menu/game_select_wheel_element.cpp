/*
 * Keeps the wheel and its buttons in step with the focused collection and turns clicks into a
 * choice, a purchase or a trial offer. Init hooks up the signals. Focus, deselection, a trial
 * reward and a finished purchase all lead to RefreshWheel, which reads the collection and its
 * stored values afresh and sets the wheel, price and buttons from them. The cover click and the
 * buy button share BuyGameTheme, whose confirmation calls Buy. Two flags, combined in
 * SetLifelinesShown, decide between the controls and the lifeline sockets.
 */
#include "ui/menu/game_select_wheel_element.hpp"

#include <string>

#include "content/game_theme_data.hpp"
#include "content/loader.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "core/signals_menu.hpp"
#include "core/string_constants.hpp"
#include "core/wallet.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/ui_kit.hpp"
#include "services/game_services_ids.hpp"
#include "services/game_services_manager.hpp"
#include "ui/common/buttons_builder.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/simple_dialog.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/common/wallet_displays.hpp"
#include "ui/game/game_collection_trying_attempts_element.hpp"
#include "ui/game/try_collection_dialog.hpp"
#include "ui/menu/about_lifelines_dialog.hpp"
#include "ui/menu/select_wheel_element.hpp"
#include "ui/menu/wheel_state.hpp"

namespace sv {

using platform::kit::SetShown;

class SelectLifelinesView;

namespace {

using sc = StringConstants;

// Trial games granted by one rewarded video: set, never added.
constexpr int kTrialGamesPerVideo = 5;

platform::KeyValueStore& Prefs() {
    return platform::Runtime::Current().Prefs();
}

// The stored value is 1 for a bought collection; a missing key is read as 0, not bought. A changed
// prefix or id would cut players off from purchases already stored.
std::string PurchasedKey(int id) {
    return std::string(sc::GAME_COLLECTION_PURCHASED) + std::to_string(id);
}
std::string TrialKey(int id) {
    return std::string(sc::GAME_COLLECTION_TRYING_ATTEMPTS) + std::to_string(id);
}

// Returns an object by value; without a loader it is a default-built GameThemeData, so callers
// need no null check.
GameThemeData CurrentCollection() {
    const auto* themes = ServiceLocator::Current().Get<IGameThemeDataLoader>();
    return themes ? themes->GetCurrentGameThemeData() : GameThemeData();
}

// A price equal to the balance is enough: 100 covers 100. Without a wallet the answer is no, even
// for a price of 0.
bool HaveEnoughMoney(int price) {
    const auto* wallet = ServiceLocator::Current().Get<IWallet>();
    return wallet && wallet->Money() >= price;
}

// A simple dialog whose one button closes it.
void ShowNotice(const char* title, const char* message) {
    SimpleDialog* dialog = DialogManager::CreateDialog<SimpleDialog>();
    if (!dialog) return;
    platform::WeakRef<SimpleDialog> ref(*dialog);
    dialog->setTitle(title).setMessage(message);
    if (auto button = ButtonsBuilder::CreateButton(ButtonIcons::None, wheel_texts::kUnderstood, [ref] {
            if (SimpleDialog* d = ref.Get()) d->Close();
        })) {
        dialog->addButton(std::move(button));
    }
    dialog->Show();
}

void ShowTrialOffer() {
    if (auto* dialog = DialogManager::ShowDialog<TryCollectionDialog>()) dialog->Show();
}

}  // namespace

// The buy button is left out here because ShowButtons attaches its handler. Without an event bus
// the other buttons are still wired, but focus changes and cover clicks go unnoticed.
void GameSelectWheelElement::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    if (_eventBus) {
        _subscriptions.Subscribe<GameCoverFocusedSignal>(*_eventBus, this, &GameSelectWheelElement::OnFocused, 0);
        _subscriptions.Subscribe<GameCoverClickedSignal>(*_eventBus, this,
                                                         &GameSelectWheelElement::TryToSelectGameTheme, 0);
        _subscriptions.Subscribe<GameThemeDeselectedSignal>(*_eventBus, this,
                                                            &GameSelectWheelElement::GameThemeDeselected, 0);
        _subscriptions.Subscribe<RewardTryingAttemptsSignal>(*_eventBus, this,
                                                             &GameSelectWheelElement::OnRewardTryingAttempts, 0);
    }
    if (platform::Button* button = tryButton.Get()) {
        _subscriptions.Listen(*button, &platform::Button::onClick, [] { ShowTrialOffer(); });
    }
    if (platform::Button* button = infoButton.Get()) {
        _subscriptions.Listen(*button, &platform::Button::onClick,
                              [] { ShowNotice(wheel_texts::kInfoTitle, wheel_texts::kInfoMessage); });
    }
    if (platform::Button* button = aboutLifelinesButton.Get()) {
        _subscriptions.Listen(*button, &platform::Button::onClick, [] {
            if (auto* dialog = DialogManager::ShowDialog<AboutLifelinesDialog>()) dialog->Show();
        });
    }
    SetLifelinesShown(false);
}

void GameSelectWheelElement::RefreshWheel() {
    const GameThemeData collection = CurrentCollection();
    // The reward handler later stores trial games under this id, so it has to follow the
    // collection at each refresh.
    _gameID = collection.ID();
    _collectionTryingAttemptsAmount = Prefs().GetInt(TrialKey(_gameID), 0);
    if (auto* attempts = _gameCollectionTryingAttemptsElement.Get()) {
        attempts->SetAttemptsAmount(_collectionTryingAttemptsAmount);
    }
    if (auto* price = _gameThemePriceElement.Get()) price->SetPrice(collection.Price());
    // Must be set before ShowButtons below, which picks between the try button and the trial
    // counter by it; TryToSelectGameTheme reads it too.
    _isCollectionTrying = _collectionTryingAttemptsAmount > 0;

    const WheelState state =
        DecideWheel(Prefs().GetInt(PurchasedKey(_gameID), 0) == 1, collection.Price(), _collectionTryingAttemptsAmount);
    _isPurchased = state.purchased;
    if (SelectWheelElement* wheel = _selectWheelElement.Get()) {
        if (state.opened) {
            wheel->Open();
        } else {
            wheel->Close();
        }
    }
    if (state.buttons == WheelButtons::hidden) {
        HideButtons();
    } else {
        ShowButtons();
    }
    RebuildLayout();
}

// Three things allow a choice: a price of 0, a stored purchase, or trial games left. Price and
// purchase are read anew, while the trial flag comes from the last RefreshWheel. Failing these, a
// wallet that covers the price leads to the purchase offer.
void GameSelectWheelElement::TryToSelectGameTheme(const GameCoverClickedSignal&) {
    const GameThemeData collection = CurrentCollection();
    if (collection.Price() == 0 || Prefs().GetInt(PurchasedKey(collection.ID()), 0) == 1 || _isCollectionTrying) {
        HideButtons();
        if (_eventBus) _eventBus->Invoke(GameThemeSelectedSignal(collection.ID(), collection.Name()));
        Prefs().SetString(sc::SELECTED_GAME_COLLECTION, collection.Name());
        ViewsManager::Show<SelectLifelinesView>(false);
        SetLifelinesShown(true);
        RebuildLayout();
        return;
    }
    if (HaveEnoughMoney(collection.Price())) {
        BuyGameTheme(collection.Price(), collection);
        return;
    }
    // Too little money: the trial games are offered, not the shortfall.
    ShowTrialOffer();
}

// Unlike a cover click, too little money here brings a notice and not the trial offer; the try
// button covers that when no trial is running.
void GameSelectWheelElement::OnBuyButton() {
    const GameThemeData collection = CurrentCollection();
    if (HaveEnoughMoney(collection.Price())) {
        BuyGameTheme(collection.Price(), collection);
    } else {
        ShowNotice(wheel_texts::kPoorTitle, wheel_texts::kPoorMessage);
    }
}

// Only asks; nothing is spent until the player confirms. The handlers outlive this call, so they
// hold the price and collection by value, where a captured reference could dangle, and reach the
// dialog and this element through weak references that may be empty by then.
void GameSelectWheelElement::BuyGameTheme(int price, const GameThemeData& collection) {
    SimpleDialog* dialog = DialogManager::CreateDialog<SimpleDialog>();
    if (!dialog) return;
    platform::WeakRef<SimpleDialog> ref(*dialog);
    platform::WeakRef<GameSelectWheelElement> self(*this);
    dialog->setTitle(wheel_texts::kBuyTitle).setMessage(wheel_texts::kBuyMessage);
    if (auto no = ButtonsBuilder::CreateButton(ButtonIcons::None, wheel_texts::kNo, [ref] {
            if (SimpleDialog* d = ref.Get()) d->Close();
        })) {
        dialog->addButton(std::move(no));
    }
    if (auto yes = ButtonsBuilder::CreateButton(ButtonIcons::Buy, wheel_texts::kYesBuy, [ref, self, price, collection] {
            if (GameSelectWheelElement* wheel = self.Get()) wheel->Buy(price, collection);
            if (SimpleDialog* d = ref.Get()) d->Close();
        })) {
        dialog->addButton(std::move(yes));
    }
    dialog->Show();
}

void GameSelectWheelElement::Buy(int price, const GameThemeData& collection) {
    // The wallet may have changed while the offer was open: a purchase the
    // wallet cannot pay must not be stored as made.
    if (!HaveEnoughMoney(price)) {
        ShowNotice(wheel_texts::kPoorTitle, wheel_texts::kPoorMessage);
        return;
    }
    if (_eventBus) _eventBus->Invoke(SpendMoneySignal(price));
    // Stored before RefreshWheel, which reads this key back to decide the wheel's state;
    // refreshing first would still treat the collection as not bought.
    Prefs().SetInt(PurchasedKey(collection.ID()), 1);
    const auto& packs = GameServicesIds::achievement_buy_packs;
    // The lookup goes by the collection's name; one without an entry is still bought, just without
    // an achievement.
    if (const auto found = packs.find(collection.Name()); found != packs.end()) {
        if (auto* services = ServiceLocator::Current().Get<GameServicesManager>()) {
            services->UnlockAchievement(found->second);
        }
    }
    RefreshWheel();
}

// With 2 trial games left the count becomes 5, not 7, while the achievement still advances by the
// full 5. The count is stored first because RefreshWheel reads it back to show it.
void GameSelectWheelElement::OnRewardTryingAttempts(const RewardTryingAttemptsSignal&) {
    Prefs().SetInt(TrialKey(_gameID), kTrialGamesPerVideo);
    if (auto* services = ServiceLocator::Current().Get<GameServicesManager>()) {
        services->IncrementAchievement(GameServicesIds::achievement_taster, kTrialGamesPerVideo);
    }
    RefreshWheel();
}

void GameSelectWheelElement::GameThemeDeselected(const GameThemeDeselectedSignal&) {
    SetLifelinesShown(false);
    RefreshWheel();
}

// The trial counter takes the place of the try button, so one of the two is hidden whenever the
// other shows; the buy button and price show either way.
void GameSelectWheelElement::ShowButtons() {
    const bool trial = _isCollectionTrying;
    SetShown(tryButton, !trial);
    SetShown(_gameCollectionTryingAttemptsElement, trial);
    SetShown(buyButton, true);
    SetShown(_gameThemePriceElement, true);
    // Each refresh that shows the buttons comes through here. Without clearing first, handlers
    // would pile up and one click would open several purchase dialogs.
    _buyListener.Clear();
    if (platform::Button* button = buyButton.Get()) {
        _buyListener.Listen(*button, &platform::Button::onClick, [this] { OnBuyButton(); });
    }
}

void GameSelectWheelElement::HideButtons() {
    SetShown(tryButton, false);
    SetShown(_gameCollectionTryingAttemptsElement, false);
    _buyListener.Clear();
    SetShown(buyButton, false);
    SetShown(_gameThemePriceElement, false);
}

void GameSelectWheelElement::SetLifelinesShown(bool shown) {
    // Remembered even while the wheel stands beside the lifelines, so that StandBesideLifelines
    // can apply the right state on the way back.
    _lifelinesShown = shown;
    // The sockets take the place of the collection's buttons (the info button
    // included); beside the lifeline choice neither shows, only the wheel.
    SetShown(layoutControls, !shown && !_besideLifelines);
    SetShown(lifelinesSockets, shown && !_besideLifelines);
    SetShown(aboutLifelinesButton, shown && !_besideLifelines);
}

// The flag is set first because the closing SetLifelinesShown call reads it. That call repeats the
// remembered state, so coming back with the lifelines still shown brings up the sockets, and
// otherwise the controls.
void GameSelectWheelElement::StandBesideLifelines(bool beside) {
    _besideLifelines = beside;
    if (platform::SceneObject* area = wheelArea.Get()) {
        platform::kit::Place(*area, beside ? platform::kit::Fill() : wheelAreaHome);
    }
    if (SelectWheelElement* wheel = _selectWheelElement.Get()) {
        platform::kit::Place(wheel->Object(), beside ? wheelBesideLifelines : wheelHome);
        const float scale = beside ? besideLifelinesScale : 1.0f;
        wheel->Object().Transform().localScale = {scale, scale};
    }
    SetLifelinesShown(_lifelinesShown);
}

void GameSelectWheelElement::RebuildLayout() {
    if (platform::SceneObject* controls = layoutControls.Get()) {
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*controls);
    }
}

}  // namespace sv
