// The lifeline and difficulty selection in the real menu scene, played with
// the pointer: lifelines fly into the first free chosen socket and back, a
// tap on one in flight is ignored, the difficulty selector works only with
// three chosen, the drag onto a difficulty stores every key the game scene
// reads before it loads, the back button leaves for the collection
// selection, and the remember switch refills the sockets from the keys.

#include "ui/menu/select_lifelines_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals.hpp"
#include "gameplay/gameplay_fixture.hpp"
#include "gameplay/probe_view.hpp"
#include "platform/physics2d/box_collider_2d.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/drag_select_element.hpp"
#include "ui/game/drag_select_templates.hpp"

namespace sv {
namespace {

using gameplay_test::Journal;
using gameplay_test::Recorder;
using platform::RectGeometry;
using platform::Vec2;

// Lifeline indices in the home sockets, left to right.
constexpr int kFifty = 0, kAudience = 1, kFriend = 2, kChange = 3, kShield = 4;

struct Stored {
    std::optional<int> remember;
    std::vector<std::string> lifelines;  // selectedLifeline_0, _1, _2
};

class SelectLifelinesStage {
public:
    explicit SelectLifelinesStage(const Stored& stored = {}) {
        // What the collection selection stored on the way here: the free "vantor".
        rt.Prefs().SetString("selectedGameCollection_", "vantor");
        // The tutorials were seen: they would cover the views.
        rt.Prefs().SetInt("tutorialShowed_selectGameCollection", 1);
        rt.Prefs().SetInt("tutorialShowed_selectLifelines", 1);
        if (stored.remember) rt.Prefs().SetInt("settingsRememberSelectedLifelines", *stored.remember);
        for (std::size_t i = 0; i < stored.lifelines.size(); ++i) {
            rt.Prefs().SetString("selectedLifeline_" + std::to_string(i), stored.lifelines[i]);
        }
        app::RegisterScenes(rt.Runtime());
        rt.Runtime().LoadSceneNow("MenuScene");
        rt.RunFrames(1);
        bus = ServiceLocator::Current().Get<EventBus>();
        // The collection selection, which the back button goes to.
        platform::SceneObject& probe = rt.World().CreateObject("SelectGameView");
        selectGame = &probe.AddComponent<gameplay_test::ProbeView>("SelectGameView");
        ViewsManager::Instance()->views.emplace_back(selectGame);
        need = std::make_unique<Recorder<LifelinesNeedToSelectSignal>>(*bus, &journal);
        all = std::make_unique<Recorder<AllLifelinesSelectedSignal>>(*bus, &journal);
        activate = std::make_unique<Recorder<ActivateDragSelectElementSignal>>(*bus, &journal);
        deactivate = std::make_unique<Recorder<DeactivateDragSelectElementSignal>>(*bus, &journal);
        deselected = std::make_unique<Recorder<GameThemeDeselectedSignal>>(*bus, &journal);
        ViewsManager::Show<SelectLifelinesView>(false);
        view = ViewsManager::GetView<SelectLifelinesView>();
        rt.RunFrames(1);
    }
    ~SelectLifelinesStage() { StopListening(); }

    // Before the scene (and its bus) goes.
    void StopListening() {
        need->Detach();
        all->Detach();
        activate->Detach();
        deactivate->Detach();
        deselected->Detach();
    }

    static Vec2 Pixel(Vec2 canvas) { return {canvas.x, 1920.0f - canvas.y}; }
    static Vec2 Centre(const platform::SceneObject& o) { return RectGeometry::CanvasRect(o).Center(); }

    void Tap(int lifeline) {
        const Vec2 at = Pixel(Centre(*view->LifelineObject(lifeline)));
        ui.Input().Push(platform::InputEvent::PointerDown(at));
        ui.Input().Push(platform::InputEvent::PointerUp(at));
        rt.RunFrames(1);
    }
    // Taps and waits the flights out.
    void Choose(std::initializer_list<int> lifelines) {
        for (int l : lifelines) Tap(l);
        rt.Advance(1.0);
    }
    // Drags the difficulty token onto a target and lets it go there.
    void DragTokenTo(const std::string& value) {
        DragSelectElement* token = view->_dragSelect->_dragSelectElement.Get();
        const Vec2 from = Centre(token->Object());
        const Vec2 to = Centre(*view->Object().FindDescendant(DragSelectOptionName(value)));
        ui.Input().Push(platform::InputEvent::PointerDown(Pixel(from)));
        rt.RunFrames(1);
        for (int i = 1; i <= 8; ++i) {
            ui.Input().Push(platform::InputEvent::PointerMove(Pixel(from + (to - from) * (static_cast<float>(i) / 8.0f))));
            rt.RunFrames(1);
        }
        ui.Input().Push(platform::InputEvent::PointerUp(Pixel(to)));
        rt.RunFrames(1);
    }

    // Slide cues still sounding (one-shots outlive their scene, under the persistent root).
    int SlideCues() {
        int n = 0;
        for (const auto& o : rt.World().PersistentRoot().Children()) {
            n += o->Name().find("ui_lifeline_slide_effect") != std::string::npos;
        }
        return n;
    }

    std::string Key(int socket) { return rt.Prefs().GetString("selectedLifeline_" + std::to_string(socket)); }
    // The socket object the lifeline sits in.
    const platform::SceneObject* Parent(int lifeline) const { return view->LifelineObject(lifeline)->Parent(); }
    const platform::SceneObject* Chosen(int socket) const {
        return view->_selectedLifelinesSockets[static_cast<std::size_t>(socket)].Get();
    }
    const platform::SceneObject* Home(int lifeline) const {
        return view->_lifelinesSockets[static_cast<std::size_t>(lifeline)].Get();
    }
    bool TokenUsable() const { return view->_dragSelect->_dragSelectElement->Catchable(); }

    testing_support::ScopedFakeAdsSdk ads;
    testing_support::TestRuntime rt;
    platform::UiSystem ui{rt.Runtime(), nullptr};
    EventBus* bus = nullptr;
    SelectLifelinesView* view = nullptr;
    gameplay_test::ProbeView* selectGame = nullptr;
    Journal journal;
    std::unique_ptr<Recorder<LifelinesNeedToSelectSignal>> need;
    std::unique_ptr<Recorder<AllLifelinesSelectedSignal>> all;
    std::unique_ptr<Recorder<ActivateDragSelectElementSignal>> activate;
    std::unique_ptr<Recorder<DeactivateDragSelectElementSignal>> deactivate;
    std::unique_ptr<Recorder<GameThemeDeselectedSignal>> deselected;
};

TEST(SelectLifelinesView, LifelinesFillTheFirstFreeSocketAndFlyHomeWhenTappedAgain) {
    SelectLifelinesStage stage;
    EXPECT_FALSE(stage.TokenUsable()) << "the selector waits for three lifelines";

    stage.Choose({kFifty, kAudience});
    EXPECT_EQ(stage.Parent(kFifty), stage.Chosen(0));
    EXPECT_EQ(stage.Parent(kAudience), stage.Chosen(1));
    EXPECT_EQ(stage.all->Count(), 0u);
    EXPECT_FALSE(stage.TokenUsable());

    stage.journal.entries.clear();
    stage.Choose({kShield});
    EXPECT_EQ(stage.Parent(kShield), stage.Chosen(2));
    EXPECT_EQ(stage.journal.entries,
              (std::vector<std::string>{"AllLifelinesSelectedSignal", "ActivateDragSelectElementSignal"}));
    EXPECT_EQ(stage.Key(0), "FiftyFiftyLifeline");
    EXPECT_EQ(stage.Key(1), "AudienceHelpLifeline");
    EXPECT_EQ(stage.Key(2), "CanMakeMistakeLifeline");
    EXPECT_EQ(stage.view->NextSocket(), SelectLifelinesView::NEXT_SOCKET_FULL);

    // A fourth while three are chosen: nothing moves, nothing is said.
    stage.journal.entries.clear();
    stage.Choose({kChange});
    EXPECT_EQ(stage.Parent(kChange), stage.Home(kChange));
    EXPECT_TRUE(stage.journal.entries.empty());

    // The middle one goes home; the selector is off at once; the next fills the hole.
    stage.Choose({kAudience});
    EXPECT_EQ(stage.Parent(kAudience), stage.Home(kAudience));
    EXPECT_EQ(stage.journal.entries,
              (std::vector<std::string>{"LifelinesNeedToSelectSignal", "DeactivateDragSelectElementSignal"}));
    EXPECT_FALSE(stage.TokenUsable());
    EXPECT_EQ(stage.view->NextSocket(), 1);
    stage.Choose({kFriend});
    EXPECT_EQ(stage.Parent(kFriend), stage.Chosen(1));
    EXPECT_EQ(stage.Key(1), "FriendHelpLifeline");
    EXPECT_TRUE(stage.TokenUsable());
    // Each lifeline rests at its socket's middle, as large on screen as the
    // socket (a chosen socket is drawn smaller than a home one).
    ASSERT_LT(stage.Chosen(0)->Transform().localScale.x, 1.0f);
    for (int lifeline : {kFifty, kFriend, kShield, kAudience}) {
        const platform::SceneObject* element = stage.view->LifelineObject(lifeline);
        EXPECT_EQ(element->Transform().anchoredPosition, (Vec2{0, 0})) << lifeline;
        EXPECT_NEAR(platform::RectGeometry::CanvasRect(*element).width,
                    platform::RectGeometry::CanvasRect(*element->Parent()).width, 0.5f)
            << lifeline;
    }
}

TEST(SelectLifelinesView, ATapOnALifelineStillInFlightIsIgnored) {
    SelectLifelinesStage stage;
    stage.Tap(kChange);
    stage.rt.Advance(0.3);
    ASSERT_TRUE(stage.view->Flying(kChange));
    EXPECT_EQ(stage.SlideCues(), 1);
    const auto heard = stage.journal.entries.size();
    stage.Tap(kChange);  // caught mid-air
    EXPECT_EQ(stage.journal.entries.size(), heard);
    EXPECT_EQ(stage.SlideCues(), 1) << "no second flight";
    EXPECT_EQ(stage.view->SocketOf(kChange), 0);
    stage.rt.Advance(0.6);
    EXPECT_FALSE(stage.view->Flying(kChange));
    EXPECT_EQ(stage.Parent(kChange), stage.Chosen(0));
    EXPECT_EQ(stage.Key(0), "ChangeQuestionLifeline");
    // Landed, it takes a tap again.
    stage.Choose({kChange});
    EXPECT_EQ(stage.Parent(kChange), stage.Home(kChange));
}

TEST(SelectLifelinesView, TheDifficultyDraggedAfterThreeLifelinesIsStoredBeforeTheGameSceneLoads) {
    SelectLifelinesStage stage;
    stage.Choose({kFriend, kFifty});
    stage.DragTokenTo("RiskyGame");  // with two chosen the token does not move
    stage.rt.Advance(1.0);
    EXPECT_EQ(stage.rt.Runtime().Scenes().ActiveSceneName(), "MenuScene");
    EXPECT_FALSE(stage.rt.Prefs().HasKey("selectedGameHardness_"));

    stage.Choose({kChange});
    stage.rt.Advance(1.0);  // the token's hint
    stage.StopListening();
    stage.DragTokenTo("RiskyGame");
    stage.rt.Advance(0.5);  // the token shrinks away, then names its target
    EXPECT_EQ(stage.rt.Runtime().Scenes().ActiveSceneName(), "GameScene");
    EXPECT_EQ(stage.rt.Runtime().Scenes().LoadCount(), 2);
    EXPECT_EQ(stage.rt.Prefs().GetString("selectedGameHardness_"), "RiskyGame");
    EXPECT_EQ(stage.Key(0), "FriendHelpLifeline");
    EXPECT_EQ(stage.Key(1), "FiftyFiftyLifeline");
    EXPECT_EQ(stage.Key(2), "ChangeQuestionLifeline");
}

TEST(SelectLifelinesView, TheBackButtonDropsTheCollectionAndKeepsTheChoiceForTheReturn) {
    SelectLifelinesStage stage;
    stage.Choose({kShield});
    stage.ui.Input().Push(platform::InputEvent::KeyDown(platform::Key::Escape));  // the phone's back button
    stage.rt.RunFrames(1);
    EXPECT_EQ(stage.deselected->Count(), 1u);
    ASSERT_NE(ViewsManager::Instance()->CurrentView(), nullptr);
    EXPECT_EQ(ViewsManager::Instance()->CurrentView()->TypeName(), "SelectGameView");
    EXPECT_FALSE(stage.view->Object().ActiveSelf());

    ViewsManager::Show<SelectLifelinesView>(false);
    stage.rt.RunFrames(1);
    EXPECT_EQ(stage.Parent(kShield), stage.Chosen(0));
    EXPECT_EQ(stage.view->NextSocket(), 1);
}

TEST(SelectLifelinesView, WithTheRememberSwitchOnTheSocketsRefillFromTheStoredChoice) {
    struct Case {
        const char* what;
        Stored stored;
        std::vector<int> inSockets;  // the lifeline in each chosen socket, -1 for none
    };
    const Case cases[] = {
        {"remembered", {1, {"ChangeQuestionLifeline", "FiftyFiftyLifeline", "FriendHelpLifeline"}},
         {kChange, kFifty, kFriend}},
        {"switch off", {0, {"ChangeQuestionLifeline", "FiftyFiftyLifeline", "FriendHelpLifeline"}}, {-1, -1, -1}},
        {"switch never set", {std::nullopt, {"ChangeQuestionLifeline", "FiftyFiftyLifeline", "FriendHelpLifeline"}},
         {-1, -1, -1}},
        {"an unknown name and a repeat", {1, {"ChangeQuestionLifeline", "Telepathy", "ChangeQuestionLifeline"}},
         {kChange, -1, -1}},
        {"nothing stored yet", {1, {}}, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectLifelinesStage stage(c.stored);
        int chosen = 0;
        for (int socket = 0; socket < 3; ++socket) {
            const int lifeline = c.inSockets[static_cast<std::size_t>(socket)];
            if (lifeline < 0) continue;
            ++chosen;
            EXPECT_EQ(stage.Parent(lifeline), stage.Chosen(socket)) << socket;
            EXPECT_FALSE(stage.view->Flying(lifeline));
        }
        EXPECT_EQ(stage.TokenUsable(), chosen == 3);
        // The player goes on from there: the first hole is filled next.
        if (chosen < 3) {
            stage.Choose({kShield});
            EXPECT_EQ(stage.view->SocketOf(kShield), chosen == 0 ? 0 : 1);
        }
    }
}

}  // namespace
}  // namespace sv
