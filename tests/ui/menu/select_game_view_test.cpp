// The collection selection on the real menu scene: the wheel by the focused
// collection's state, the purchase paying and storing, the trial reward, and
// choosing a playable collection.

#include "ui/menu/select_game_view.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/scenes.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals.hpp"
#include "ui/common/views_manager.hpp"
#include "core/string_constants.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/input/input_event.hpp"
#include "platform/ui/ui_kit.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/game_services_ids.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/fake_game_services_sdk.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/money_format.hpp"
#include "ui/menu/wheel_state.hpp"

namespace {

using sc = sv::StringConstants;

// What a stage writes to the store before the menu loads. purchased and trials apply to the
// collection that focus names, so the other collections keep no keys of their own. The tests use
// designated initialisers, which C++ accepts only in declaration order, so a new field must keep
// focus, purchased, trials and money in this order.
struct MenuOptions {
    int focus = 0;  // 0 "vantor" is free; 1 "history" costs 80 000
    bool purchased = false;
    int trials = 0;
    int money = 0;
};

// One loaded menu scene with its own fake SDKs and store. The constructor leaves the collection
// view showing; after that a test acts through signals, direct presses or routed input, then reads
// the scene and the store. Waiting is explicit: a test calls Advance or RunFrames wherever an
// animation or transition has to finish.
class MenuStage {
public:
    explicit MenuStage(const MenuOptions& options) {
        auto& prefs = _rt.Prefs();
        // The store is filled before the scene loads, so whatever the scene reads while loading or
        // showing its views is already there.
        prefs.SetInt(sc::FOCUSED_GAME_COLLECTION, options.focus);
        const std::string id = std::to_string(options.focus);
        // The key is a prefix followed by the collection's index, so focus 1 writes the purchased
        // prefix plus "1". False and zero write nothing, which leaves the key absent as it is for
        // a new player.
        if (options.purchased) prefs.SetInt(std::string(sc::GAME_COLLECTION_PURCHASED) + id, 1);
        if (options.trials) prefs.SetInt(std::string(sc::GAME_COLLECTION_TRYING_ATTEMPTS) + id, options.trials);
        prefs.SetInt(sc::MONEY, options.money);
        // The tutorial was seen: it would cover the view.
        prefs.SetInt(std::string(sc::TUTORIAL) + std::string(sc::TUTORIAL_SELECT_GAME_COLLECTION), 1);
        sv::app::RegisterScenes(_rt.Runtime());
        if (!_rt.Runtime().LoadSceneNow(sc::MENU_SCENE_NAME)) throw std::runtime_error("MenuScene did not load");
        _rt.RunFrames(2);
        // The start screen comes first; its logo leads here.
        sv::ViewsManager::Show<sv::SelectGameView>(false);
        _rt.RunFrames(2);
    }

    sv::EventBus& Bus() { return *sv::ServiceLocator::Current().Get<sv::EventBus>(); }
    platform::KeyValueStore& Prefs() { return _rt.Prefs(); }
    testing_support::FakeGameServicesSdk& Services() { return _services.Sdk(); }
    void Advance(double seconds) { _rt.Advance(seconds); }
    platform::Runtime& Runtime() { return _rt.Runtime(); }
    void RunFrames(int count) { _rt.RunFrames(count); }

    // The first object of the live scene that matches, active or not.
    platform::SceneObject* Search(const std::function<bool(const platform::SceneObject&)>& match) {
        // The lambda calls itself, so it needs a named std::function. The walk is depth first: a
        // parent is tested before its children, and siblings in their stored order, which decides
        // the winner when several objects match.
        std::function<platform::SceneObject*(platform::SceneObject&)> walk = [&](platform::SceneObject& o) {
            if (match(o)) return &o;
            for (const auto& child : o.Children()) {
                if (platform::SceneObject* found = walk(*child)) return found;
            }
            // The lambda's return type is deduced, and a bare nullptr would clash with the
            // SceneObject* of the other returns.
            return static_cast<platform::SceneObject*>(nullptr);
        };
        return walk(_rt.World().SceneRoot());
    }
    // Prefers an active object, since a name can occur more than once, and falls back to a hidden
    // one. That fallback lets Shown answer false for a hidden object. A name that is nowhere in
    // the scene throws, so expecting Shown to be false also proves that the object exists.
    platform::SceneObject& Find(const std::string& name) {
        platform::SceneObject* found = Search([&](const platform::SceneObject& o) {
            return o.Name() == name && o.ActiveInHierarchy();
        });
        if (!found) found = Search([&](const platform::SceneObject& o) { return o.Name() == name; });
        if (!found) throw std::runtime_error("no object named " + name);
        return *found;
    }
    bool Shown(const std::string& name) { return Find(name).ActiveInHierarchy(); }
    std::string TextOf(const std::string& name) { return Find(name).GetComponent<platform::Text>()->text; }
    // Calls the button itself, without the pointer's routing, so an object covering it goes
    // unnoticed. Use Click where it matters what the player would really hit.
    void Press(const std::string& name) { Find(name).GetComponent<platform::Button>()->Press(); }
    // A click where a player clicks, through the pointer's routing.
    void Click(platform::UiSystem& ui, const std::string& selector) {
        std::string error;
        const auto element = ui.Find(selector, true, error);
        if (!element) throw std::runtime_error(error);
        // Both events are queued before the one frame that handles them, at the same point, so
        // they make a click and not a drag.
        ui.Input().Push(platform::InputEvent::PointerDown(element->center));
        ui.Input().Push(platform::InputEvent::PointerUp(element->center));
        _rt.RunFrames(1);
        // The press must have gone through the element that was looked up. Otherwise something in
        // front took it, and the throw names what did.
        if (ui.LastPressPath().find(element->name) == std::string::npos) {
            throw std::runtime_error(selector + ": the press went to " + ui.LastPressPath());
        }
    }
    void Key(platform::UiSystem& ui, platform::Key key) {
        ui.Input().Push(platform::InputEvent::KeyDown(key));
        _rt.RunFrames(1);
    }
    // The shown button whose caption reads this.
    void PressCaption(const std::string& caption) {
        // The whole caption must match, not a part of it. Buttons without a caption are passed
        // over, and so are hidden ones.
        platform::SceneObject* found = Search([&](const platform::SceneObject& o) {
            const auto* button = o.GetComponent<platform::Button>();
            const platform::Text* text = button ? platform::kit::CaptionOf(*button) : nullptr;
            return o.ActiveInHierarchy() && text && text->text == caption;
        });
        if (!found) throw std::runtime_error("no button reads " + caption);
        found->GetComponent<platform::Button>()->Press();
    }
    // The title of the open simple dialog, or empty.
    std::string DialogTitle() {
        platform::SceneObject* holder = Search([](const platform::SceneObject& o) {
            return o.Name() == "ModalsHolder" && o.ActiveInHierarchy();
        });
        if (!holder) return {};
        for (const auto& dialog : holder->Children()) {
            // A closing dialog can still be among the children while it waits for destruction, so
            // it is skipped; otherwise its title could be reported in place of the next dialog's.
            if (dialog->PendingDestroy() || !dialog->ActiveInHierarchy()) continue;
            if (platform::SceneObject* title = dialog->FindDescendant("Title")) {
                return title->GetComponent<platform::Text>()->text;
            }
        }
        return {};
    }

private:
    // Members are built in this order and destroyed in reverse, so the fake SDKs are in place
    // before the runtime starts and outlast it.
    testing_support::ScopedFakeAdsSdk _ads;
    testing_support::ScopedFakeGameServicesSdk _services;
    testing_support::TestRuntime _rt;
};

// Each case is checked twice: first the bare decision by DecideWheel, then what the loaded scene
// shows for the same stored state.
TEST(SelectGameWheel, FollowsTheFocusedCollectionsState) {
    struct Case {
        const char* name;
        MenuOptions options;
        sv::WheelState state;
        bool tryButton, attempts;
        std::string attemptsText;
    };
    using sv::WheelButtons;
    const Case cases[] = {
        {"free", {.focus = 0}, {true, true, WheelButtons::hidden}, false, false, ""},
        {"bought", {.focus = 1, .purchased = true}, {true, true, WheelButtons::hidden}, false, false, ""},
        {"trial games left", {.focus = 2, .trials = 3}, {false, true, WheelButtons::trialForm}, false, true,
         "3 пробных попытки"},
        {"no trial games, rich", {.focus = 3, .money = 500000}, {false, false, WheelButtons::saleForm}, true, false,
         ""},
        {"no trial games, poor", {.focus = 1, .money = 10}, {false, false, WheelButtons::saleForm}, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Indexed by focus, so these must agree with the prices the scene shows: the case with
        // focus 3 expects 100000 on the price element.
        const int prices[] = {0, 80000, 90000, 100000};
        // Money is not an input to the decision. The rich case with 500000 and the poor one with
        // 10 therefore expect the same sale form; the balance matters only once the buy button is
        // pressed.
        EXPECT_EQ(sv::DecideWheel(c.options.purchased, prices[c.options.focus], c.options.trials), c.state);
        // A fresh stage for each case, gone at the end of the iteration, so no stored key carries
        // over to the next.
        MenuStage stage(c.options);
        EXPECT_EQ(stage.Shown("OpenedWheel"), c.state.opened);
        // The buy button belongs to both the trial form and the sale form, while the try button is
        // expected in the sale form alone.
        const bool buttons = c.state.buttons != WheelButtons::hidden;
        EXPECT_EQ(stage.Shown("BuyButton"), buttons);
        EXPECT_EQ(stage.Shown("TryButton"), c.tryButton);
        EXPECT_EQ(stage.Shown("GameCollectionTryingAttemptsElement"), c.attempts);
        if (c.attempts) {
            EXPECT_EQ(stage.TextOf("TryingAttemptsText"), c.attemptsText);
        }
        if (buttons) {
            EXPECT_EQ(stage.TextOf("GameThemePriceElement"), sv::FormatPrice(prices[c.options.focus]));
        }
        EXPECT_FALSE(stage.Shown("LifelinesSockets"));
    }
}

// The upper side of the price boundary: 80000 held against a price of 80000 must succeed and leave
// 0. The next test takes the lower side with 79999.
TEST(SelectGameWheel, BuyingWithExactlyThePricePaysStoresAndUnlocksItsAchievement) {
    MenuStage stage({.focus = 1, .money = 80000});
    // Declared after the stage, so it is destroyed first, while the runtime it refers to still
    // exists.
    platform::UiSystem ui(stage.Runtime(), nullptr);
    stage.Press("BuyButton");
    stage.Advance(1.0);
    EXPECT_EQ(stage.DialogTitle(), "Покупка сборника");
    // Clicked where a player clicks: the button's face takes the press, not the panel behind it.
    stage.Click(ui, "text=Да, купить");
    // The default of -1 tells a stored balance of 0 from a missing key.
    EXPECT_EQ(stage.Prefs().GetInt(sc::MONEY, -1), 0);
    EXPECT_EQ(stage.Prefs().GetInt(std::string(sc::GAME_COLLECTION_PURCHASED) + "1", 0), 1);
    const auto unlocked = stage.Services().Unlocked();
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), sv::GameServicesIds::achievement_historical_moment),
              unlocked.end());
    EXPECT_TRUE(stage.Shown("OpenedWheel"));
    EXPECT_FALSE(stage.Shown("BuyButton"));
    EXPECT_EQ(stage.TextOf("MoneyValue"), "0");
}

TEST(SelectGameWheel, TooLittleMoneyOffersTrialGamesOnTheCoverAndSaysSoOnTheBuyButton) {
    MenuStage stage({.focus = 1, .money = 79999});
    // The signal is sent straight to the bus, so this covers the response to a cover click and not
    // the routing of the click.
    stage.Bus().Invoke(sv::GameCoverClickedSignal());
    stage.Advance(1.0);
    EXPECT_TRUE(stage.Shown("TryCollectionDialog"));
    stage.PressCaption("Не сейчас");
    // Gives the declined dialog time to leave, so that the title read below belongs to the dialog
    // the buy button opens.
    stage.Advance(1.5);
    stage.Press("BuyButton");
    stage.Advance(1.0);
    EXPECT_EQ(stage.DialogTitle(), "Маловато будет");
    EXPECT_EQ(stage.Prefs().GetInt(std::string(sc::GAME_COLLECTION_PURCHASED) + "1", 0), 0);
    EXPECT_EQ(stage.Prefs().GetInt(sc::MONEY, -1), 79999);
}

// The reward replaces the count and does not add to it: 3 games left become 5, not 8. No frame
// runs between the signal and the checks, so the store, the achievement and the text must all be
// updated during Invoke.
TEST(SelectGameWheel, ARewardSetsFiveTrialGamesOfTheFocusedCollection) {
    MenuStage stage({.focus = 2, .trials = 3});
    stage.Bus().Invoke(sv::RewardTryingAttemptsSignal());
    EXPECT_EQ(stage.Prefs().GetInt(std::string(sc::GAME_COLLECTION_TRYING_ATTEMPTS) + "2", 0), 5);
    EXPECT_EQ(stage.Services().Increments()[sv::GameServicesIds::achievement_taster], 5);
    // Russian plurals differ by number: 5 takes "попыток", where the 3 in the wheel test takes
    // "попытки".
    EXPECT_EQ(stage.TextOf("TryingAttemptsText"), "5 пробных попыток");
}

TEST(SelectGameWheel, ChoosingAPlayableCollectionStoresItAndOpensTheLifelineSelection) {
    MenuStage stage({.focus = 0});
    platform::UiSystem ui(stage.Runtime(), nullptr);
    stage.Click(ui, "name=GameCover vantor");
    // The choice is stored by the collection's name, whereas the focus is stored by index.
    EXPECT_EQ(stage.Prefs().GetString(sc::SELECTED_GAME_COLLECTION, ""), "vantor");
    ASSERT_NE(sv::ViewsManager::Instance(), nullptr);
    ASSERT_NE(sv::ViewsManager::Instance()->CurrentView(), nullptr);
    EXPECT_EQ(sv::ViewsManager::Instance()->CurrentView()->TypeName(), "SelectLifelinesView");
    EXPECT_TRUE(stage.Shown("FiftyFiftyLifeline")) << "the lifelines to choose from are on screen";
    // The wheel stays up beside the chosen sockets with the collection's
    // miniature in it, without the carousel's buttons and sockets.
    EXPECT_TRUE(stage.Shown("SelectWheelElement"));
    EXPECT_TRUE(stage.Shown("GameCoverMiniature vantor"));
    EXPECT_TRUE(stage.Shown("ChosenPanel"));
    EXPECT_FALSE(stage.Shown("LifelinesSockets"));
    EXPECT_FALSE(stage.Shown("InfoButton"));
    // A click on the miniature drops the choice: back to the carousel, the
    // wheel under it again, with its buttons.
    stage.Click(ui, "name=GameCoverMiniature vantor");
    stage.Advance(1.0);
    EXPECT_EQ(sv::ViewsManager::Instance()->CurrentView()->TypeName(), "SelectGameView");
    EXPECT_TRUE(stage.Shown("SelectWheelElement"));
    EXPECT_TRUE(stage.Shown("InfoButton"));
    // Search is used because Find throws when nothing has the name, and here absence is the
    // expected result. A miniature already marked for destruction counts as gone.
    EXPECT_EQ(stage.Search([](const platform::SceneObject& o) { return o.Name() == "GameCoverMiniature vantor" &&
                                                                       !o.PendingDestroy(); }),
              nullptr);
}

// Index 2 is "literature" and the next button leads to index 3, "music". Only the centred cover
// may take a press, so interactable shows where the carousel stands.
TEST(SelectGameWheel, TheCarouselStartsOnTheStoredFocusAndStoresEveryNewOne) {
    MenuStage stage({.focus = 2});
    EXPECT_TRUE(stage.Find("GameCover literature").GetComponent<platform::Button>()->interactable);
    EXPECT_FALSE(stage.Find("GameCover vantor").GetComponent<platform::Button>()->interactable);
    stage.Press("NextButton");
    stage.Advance(1.0);
    EXPECT_EQ(stage.Prefs().GetInt(sc::FOCUSED_GAME_COLLECTION, -1), 3);
    EXPECT_TRUE(stage.Find("GameCover music").GetComponent<platform::Button>()->interactable);
    EXPECT_FALSE(stage.Find("GameCover literature").GetComponent<platform::Button>()->interactable);
}

// The keyboard takes the same routes as the pointer: arrows turn the carousel,
// Return chooses the centred collection, Escape closes the dialog on top and
// only then leaves the view.
TEST(SelectGameWheel, KeysTurnTheCarouselChooseAndStepBackADialogAtATime) {
    const auto current = [] { return std::string(sv::ViewsManager::Instance()->CurrentView()->TypeName()); };
    {
        // Each part has its own block, so the first stage and its scene are gone before the second
        // is built.
        MenuStage stage({.focus = 0});
        platform::UiSystem ui(stage.Runtime(), nullptr);
        // Right moves the focus from 0 to 1 and Left brings it back to 0. The second of waiting
        // after each key lets the turn finish before the next one.
        stage.Key(ui, platform::Key::Right);
        stage.Advance(1.0);
        EXPECT_EQ(stage.Prefs().GetInt(sc::FOCUSED_GAME_COLLECTION, -1), 1);
        stage.Key(ui, platform::Key::Left);
        stage.Advance(1.0);
        EXPECT_EQ(stage.Prefs().GetInt(sc::FOCUSED_GAME_COLLECTION, -1), 0);
        stage.Key(ui, platform::Key::Return);
        EXPECT_EQ(stage.Prefs().GetString(sc::SELECTED_GAME_COLLECTION, ""), "vantor");
        EXPECT_EQ(current(), "SelectLifelinesView");
    }
    {
        MenuStage stage({.focus = 1});  // not bought, no trial games left
        platform::UiSystem ui(stage.Runtime(), nullptr);
        stage.Key(ui, platform::Key::Return);
        stage.Advance(1.0);
        EXPECT_TRUE(stage.Shown("TryCollectionDialog"));
        stage.Key(ui, platform::Key::Escape);
        stage.Advance(1.5);
        // The first Escape must remove the dialog and leave the view in place. Search accepts
        // either outcome for a closed dialog, hidden or already destroyed, where Shown would throw
        // on a destroyed one.
        EXPECT_FALSE(stage.Search([](const platform::SceneObject& o) {
            return o.Name() == "TryCollectionDialog" && o.ActiveInHierarchy() && !o.PendingDestroy();
        }));
        EXPECT_EQ(current(), "SelectGameView");
        // With no dialog left on top, the same key now leaves the view for the start screen.
        stage.Key(ui, platform::Key::Escape);
        EXPECT_EQ(current(), "StartScreenView");
    }
}

}  // namespace
