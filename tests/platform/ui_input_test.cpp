// Pointer and key routing: what a press reaches through draw order, canvas
// groups, masks and turns; the order of press, click and drag events; keys
// that cannot press what a blocking layer covers.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "platform/ui/rect_mask.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/ui_fixture.hpp"

namespace {

using platform::Button;
using platform::CanvasGroup;
using platform::Image;
using platform::InputEvent;
using platform::Key;
using platform::PointerEventData;
using platform::Rect;
using platform::SceneObject;
using platform::Vec2;

struct UiFixture : testing_support::UiCanvasFixture {
    std::vector<std::string> log;

    // A button with an image that writes "<name>:click" into the log.
    Button& MakeButton(SceneObject& parent, const std::string& name, Rect r) {
        SceneObject& o = Box(parent, name, r);
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.onClick.AddListener([this, name] { log.push_back(name + ":click"); });
        return b;
    }
    // A full-screen dimming layer (an image) with its own group.
    CanvasGroup& Dim(SceneObject& parent, float alpha = 0.0f) {
        SceneObject& o = parent.CreateChild("Dim");
        o.Transform().Stretch();
        o.AddComponent<Image>().color = {0, 0, 0, 255};
        auto& g = o.AddComponent<CanvasGroup>();
        g.alpha = alpha;
        return g;
    }

    void Press(Key k) {
        ui.Input().Push(InputEvent::KeyDown(k));
        rt.RunFrames(1);
    }
};

// ---------------------------------------------------------------- hit-testing

// Back and Front are buttons on the same rect, Front drawn later; the tap
// lands in their middle. Each case changes the scene, then names who is clicked.
struct HitCase {
    const char* name;
    std::function<void(UiFixture&, SceneObject& back, SceneObject& front)> arrange;
    std::string clicked;  // empty: nobody
};

class HitRouting : public UiFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitRouting, TapReachesTheTopmostBlockingTarget) {
    const HitCase& c = GetParam();
    SceneObject& layer = canvas.CreateChild("Layer");
    layer.Transform().Stretch();
    SceneObject& back = MakeButton(layer, "Back", {100, 100, 400, 400}).Object();
    SceneObject& front = MakeButton(layer, "Front", {100, 100, 400, 400}).Object();
    c.arrange(*this, back, front);
    Tap({300, 300});
    if (c.clicked.empty()) EXPECT_TRUE(log.empty()) << c.name << ": " << (log.empty() ? "" : log.front());
    else EXPECT_EQ(log, std::vector<std::string>{c.clicked + ":click"}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitRouting,
    ::testing::Values(
        HitCase{"later_sibling_on_top", [](UiFixture&, SceneObject&, SceneObject&) {}, "Front"},
        HitCase{"front_inactive", [](UiFixture&, SceneObject&, SceneObject& f) { f.SetActive(false); }, "Back"},
        HitCase{"front_image_not_a_target_and_no_control",
                [](UiFixture&, SceneObject&, SceneObject& f) {
                    f.GetComponent<Button>()->SetEnabled(false);
                    f.GetComponent<Image>()->raycastTarget = false;
                },
                "Back"},
        HitCase{"front_image_not_a_target_lets_the_tap_through_its_button",
                [](UiFixture&, SceneObject&, SceneObject& f) { f.GetComponent<Image>()->raycastTarget = false; },
                "Back"},
        HitCase{"front_control_without_any_graphic_catches_over_its_rect",
                [](UiFixture&, SceneObject&, SceneObject& f) { f.GetComponent<Image>()->SetEnabled(false); },
                "Front"},
        HitCase{"front_control_switched_off_but_its_image_still_catches",
                [](UiFixture&, SceneObject&, SceneObject& f) { f.GetComponent<Button>()->SetEnabled(false); }, ""},
        HitCase{"invisible_dim_layer_blocks",
                [](UiFixture& u, SceneObject& b, SceneObject&) { u.Dim(*b.Parent(), 0.0f); }, ""},
        HitCase{"dim_layer_that_does_not_block",
                [](UiFixture& u, SceneObject& b, SceneObject&) { u.Dim(*b.Parent(), 1.0f).blocksRaycasts = false; },
                "Front"},
        HitCase{"non_blocking_parent_lets_the_whole_subtree_through",
                [](UiFixture& u, SceneObject& b, SceneObject& f) {
                    SceneObject& holder = u.Box(*b.Parent(), "Holder", {0, 0, 1080, 1920});
                    holder.AddComponent<CanvasGroup>().blocksRaycasts = false;
                    f.SetParent(holder);
                    f.AddComponent<CanvasGroup>().blocksRaycasts = true;  // cannot undo its parent's
                },
                "Back"},
        HitCase{"group_ignoring_its_parents_blocks_again",
                [](UiFixture& u, SceneObject& b, SceneObject& f) {
                    SceneObject& holder = u.Box(*b.Parent(), "Holder", {0, 0, 1080, 1920});
                    holder.AddComponent<CanvasGroup>().blocksRaycasts = false;
                    f.SetParent(holder);
                    f.AddComponent<CanvasGroup>().ignoreParentGroups = true;
                },
                "Front"},
        HitCase{"non_interactable_group_stops_the_press_without_a_click",
                [](UiFixture&, SceneObject&, SceneObject& f) { f.AddComponent<CanvasGroup>().interactable = false; },
                ""},
        HitCase{"non_interactable_parent_disables_every_control_below",
                [](UiFixture&, SceneObject& b, SceneObject&) { b.Parent()->AddComponent<CanvasGroup>().interactable = false; },
                ""},
        HitCase{"masked_out_part_is_not_hit",
                [](UiFixture& u, SceneObject& b, SceneObject& f) {
                    SceneObject& viewport = u.Box(*b.Parent(), "Viewport", {100, 350, 400, 150});  // above the tap
                    viewport.AddComponent<platform::RectMask>();
                    f.SetParent(viewport);
                    f.Transform().anchoredPosition = {0, -250};  // same place on the canvas
                },
                "Back"},
        HitCase{"turned_front_is_hit_by_its_shape_not_its_bounds",
                [](UiFixture&, SceneObject&, SceneObject& f) {
                    // A 100-unit square turned 45° about its centre at (200, 200): the
                    // tap at (260, 260) is inside its bounds but outside the diamond.
                    auto& t = f.Transform();
                    t.pivot = {0.5f, 0.5f};
                    t.anchoredPosition = {200, 200};
                    t.sizeDelta = {100, 100};
                    t.localRotation = 45;
                },
                "Back"},
        HitCase{"canvas_with_a_higher_sorting_order_is_on_top",
                [](UiFixture& u, SceneObject&, SceneObject&) {
                    SceneObject& popup = u.rt.World().CreateObject("Popup");
                    popup.AddComponent<platform::Canvas>().sortingOrder = 5;
                    u.MakeButton(popup, "Popup", {250, 250, 100, 100});
                    u.canvas.SetAsLastSibling();  // later in the tree, still below
                },
                "Popup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, TurnedFrontIsHitInsideItsShape) {
    MakeButton(canvas, "Back", {100, 100, 400, 400});
    Button& front = MakeButton(canvas, "Front", {0, 0, 0, 0});
    auto& t = front.Object().Transform();
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {200, 200};
    t.sizeDelta = {100, 100};
    t.localRotation = 45;
    Tap({200, 265});  // inside the diamond's upper point (it reaches 270.7)
    EXPECT_EQ(log, std::vector<std::string>{"Front:click"});
}

// ---------------------------------------------------------------- event order

// Writes every pointer event it gets, with drag deltas in window points.
class Recorder : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IPointerClickHandler,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    void OnDrag(const PointerEventData& e) override {
        Note("drag " + std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y)));
    }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }

private:
    void Note(const std::string& what) { _log->push_back(Object().Name() + ":" + what); }
    std::vector<std::string>* _log;
};

using Log = std::vector<std::string>;

TEST_F(UiFixture, TapGivesDownUpAndClick) {
    SceneObject& pad = Box(canvas, "Pad", {0, 0, 500, 500});
    pad.AddComponent<Image>();
    pad.AddComponent<Recorder>(&log);
    Down({100, 100});
    Move({104, 103});  // a wobble under the drag threshold is still a tap
    Up({104, 103});
    rt.RunFrames(1);
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:up", "Pad:click"}));
}

TEST_F(UiFixture, DragOnTheSameObjectComesAfterItsPressAndHasNoClick) {
    SceneObject& pad = Box(canvas, "Pad", {0, 0, 500, 500});
    pad.AddComponent<Image>();
    pad.AddComponent<Recorder>(&log);
    Down({100, 100});
    rt.RunFrames(1);
    Move({100, 150});  // 50 points up on screen: y falls by 50 in window points
    rt.RunFrames(1);
    Move({130, 150});
    rt.RunFrames(1);
    Up({130, 150});
    rt.RunFrames(1);
    // The first drag step carries the whole way from the press.
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:begin", "Pad:drag 0,-50", "Pad:drag 30,0", "Pad:up", "Pad:end"}));
}

TEST_F(UiFixture, ReleaseAwayFromThePressedObjectIsNoClick) {
    SceneObject& pad = Box(canvas, "Pad", {0, 0, 200, 200});
    pad.AddComponent<Image>();
    pad.AddComponent<Recorder>(&log);
    SceneObject& other = Box(canvas, "Other", {600, 600, 200, 200});
    other.AddComponent<Image>();
    other.AddComponent<Recorder>(&log);
    Down({100, 100});
    Up({700, 700});  // no move events between: a jump, as a touch can make
    rt.RunFrames(1);
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:up"}));
}

TEST_F(UiFixture, DragTakenByAScrollingParentCancelsTheButtonsPress) {
    SceneObject& list = Box(canvas, "List", {0, 0, 1080, 1000});
    list.AddComponent<Image>();
    list.AddComponent<Recorder>(&log);
    Button& item = MakeButton(list, "Item", {100, 100, 300, 100});
    item.onPointerDown.AddListener([this] { log.push_back("Item:down"); });
    item.onPointerUp.AddListener([this] { log.push_back("Item:up"); });
    Down({200, 150});
    Move({200, 100});
    Move({200, 80});
    Up({200, 80});
    rt.RunFrames(1);
    EXPECT_EQ(log, (Log{"Item:down", "Item:up", "List:begin", "List:drag 0,50", "List:drag 0,20", "List:end"}));
    EXPECT_FALSE(item.IsPressed());
}

TEST_F(UiFixture, ButtonEventsComeInPressOrderAndNotWhenItCannotBePressed) {
    Button& b = MakeButton(canvas, "Ok", {100, 100, 300, 100});
    b.onPointerDown.AddListener([this] { log.push_back("Ok:down"); });
    b.onPointerUp.AddListener([this] { log.push_back("Ok:up"); });
    Down({200, 150});
    rt.RunFrames(1);
    EXPECT_TRUE(b.IsPressed());
    Up({200, 150});
    rt.RunFrames(1);
    EXPECT_EQ(log, (Log{"Ok:down", "Ok:up", "Ok:click"}));
    EXPECT_FALSE(b.IsPressed());

    log.clear();
    b.interactable = false;
    Tap({200, 150});
    EXPECT_TRUE(log.empty());

    // Made non-interactable while held down: the release is reported (so
    // press feedback springs back) but does not click.
    b.interactable = true;
    Down({200, 150});
    rt.RunFrames(1);
    b.interactable = false;
    Up({200, 150});
    rt.RunFrames(1);
    EXPECT_EQ(log, (Log{"Ok:down", "Ok:up"}));
    EXPECT_FALSE(b.IsPressed());
}

TEST_F(UiFixture, ASecondPressWithoutARelease_EndsTheFirstWithoutAClick) {
    SceneObject& pad = Box(canvas, "Pad", {0, 0, 500, 500});
    pad.AddComponent<Image>();
    pad.AddComponent<Recorder>(&log);
    Down({100, 100});
    Move({100, 200});  // dragging
    Down({300, 300});  // the release of the first press was lost
    Up({300, 300});
    rt.RunFrames(1);
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:begin", "Pad:drag 0,-100", "Pad:up", "Pad:end", "Pad:down", "Pad:up",
                        "Pad:click"}));
}

TEST_F(UiFixture, TwoFingersPressTwoButtonsIndependently) {
    MakeButton(canvas, "Left", {0, 0, 400, 400});
    MakeButton(canvas, "Right", {600, 0, 400, 400});
    Down({100, 100}, 1);
    Down({700, 100}, 2);
    Up({700, 100}, 2);
    Up({100, 100}, 1);
    rt.RunFrames(1);
    EXPECT_EQ(log, (Log{"Right:click", "Left:click"}));
}

TEST_F(UiFixture, ObjectDestroyedDuringItsDragGetsNoMoreEvents) {
    SceneObject& pad = Box(canvas, "Pad", {0, 0, 500, 500});
    pad.AddComponent<Image>();
    pad.AddComponent<Recorder>(&log);
    Down({100, 100});
    Move({100, 200});
    rt.RunFrames(1);
    SceneObject::Destroy(pad);
    rt.RunFrames(1);
    Move({100, 300});
    Up({100, 300});
    rt.RunFrames(1);
    EXPECT_EQ(log, (Log{"Pad:down", "Pad:begin", "Pad:drag 0,-100"}));
}

TEST_F(UiFixture, ReleaseLandsOnWhatTheUpHandlerHasJustShown) {
    Button& b = MakeButton(canvas, "Hold", {100, 100, 300, 100});
    SceneObject& cover = Box(canvas, "Cover", {0, 0, 1080, 1920});
    cover.AddComponent<Image>();
    cover.SetActive(false);
    b.onPointerUp.AddListener([&] { cover.SetActive(true); });  // a modal opened on release
    Tap({200, 150});
    EXPECT_TRUE(log.empty()) << "the click must not reach through the layer now on top";
}

TEST_F(UiFixture, ThrowingListenerIsLoggedAndTheNextTapStillWorks) {
    Button& bad = MakeButton(canvas, "Bad", {100, 100, 300, 100});
    bad.onClick.AddListener([] { throw std::runtime_error("listener failed"); });
    MakeButton(canvas, "Good", {600, 100, 300, 100});
    platform::log::ScopedLogCapture capture;
    Tap({200, 150});
    Tap({700, 150});
    EXPECT_TRUE(capture.Contains(platform::log::Level::Error, "listener failed"));
    EXPECT_EQ(log, (Log{"Bad:click", "Good:click"}));  // the failing listener ran after the log one
}

// ---------------------------------------------------------------- keys

// An "Ok" button bound to Return in the middle of the screen; each case
// arranges what covers it, then names who the key presses.
struct KeyCase {
    const char* name;
    std::function<void(UiFixture&, SceneObject& ok)> arrange;
    std::string pressed;  // empty: nobody (the key goes to onUnhandledKey)
};

class KeyRouting : public UiFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRouting, KeyPressesOnlyWhatThePointerCouldReach) {
    const KeyCase& c = GetParam();
    Button& ok = MakeButton(canvas, "Ok", {390, 910, 300, 100});
    ok.BindKey(Key::Return);
    std::vector<Key> unhandled;
    ui.onUnhandledKey.AddListener([&](Key k) { unhandled.push_back(k); });
    c.arrange(*this, ok.Object());
    Press(Key::Return);
    if (c.pressed.empty()) {
        EXPECT_TRUE(log.empty()) << c.name << ": " << (log.empty() ? "" : log.front());
        EXPECT_EQ(unhandled, std::vector<Key>{Key::Return}) << c.name;
        EXPECT_EQ(ui.LastKeyPath(), "") << c.name;
    } else {
        EXPECT_EQ(log, std::vector<std::string>{c.pressed + ":click"}) << c.name;
        EXPECT_TRUE(unhandled.empty()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRouting,
    ::testing::Values(
        KeyCase{"uncovered", [](UiFixture&, SceneObject&) {}, "Ok"},
        KeyCase{"under_a_blocking_dim_layer", [](UiFixture& u, SceneObject&) { u.Dim(u.canvas, 0.6f); }, ""},
        KeyCase{"under_an_invisible_blocking_layer", [](UiFixture& u, SceneObject&) { u.Dim(u.canvas, 0.0f); }, ""},
        KeyCase{"under_a_fading_layer_that_lets_the_pointer_through",
                [](UiFixture& u, SceneObject&) { u.Dim(u.canvas, 0.6f).blocksRaycasts = false; }, "Ok"},
        KeyCase{"dialog_above_the_dim_layer_takes_the_key",
                [](UiFixture& u, SceneObject&) {
                    u.Dim(u.canvas, 0.6f);
                    u.MakeButton(u.canvas, "DialogOk", {390, 500, 300, 100}).BindKey(Key::Return);
                },
                "DialogOk"},
        KeyCase{"dialog_still_opening_is_not_interactable_and_the_covered_button_stays_safe",
                [](UiFixture& u, SceneObject&) {
                    u.Dim(u.canvas, 0.6f);
                    SceneObject& dialog = u.Box(u.canvas, "Dialog", {0, 0, 1080, 1920});
                    dialog.AddComponent<CanvasGroup>().interactable = false;
                    u.MakeButton(dialog, "DialogOk", {390, 500, 300, 100}).BindKey(Key::Return);
                },
                ""},
        KeyCase{"partly_covered_is_still_reachable",
                [](UiFixture& u, SceneObject&) {
                    u.Box(u.canvas, "Badge", {390, 910, 150, 100}).AddComponent<Image>();
                },
                "Ok"},
        KeyCase{"in_a_non_interactable_group",
                [](UiFixture&, SceneObject& ok) { ok.AddComponent<CanvasGroup>().interactable = false; }, ""},
        KeyCase{"switched_off",
                [](UiFixture&, SceneObject& ok) { ok.GetComponent<Button>()->interactable = false; }, ""},
        KeyCase{"masked_away",
                [](UiFixture& u, SceneObject& ok) {
                    SceneObject& viewport = u.Box(u.canvas, "Viewport", {0, 0, 1080, 200});
                    viewport.AddComponent<platform::RectMask>();
                    ok.SetParent(viewport);  // same anchored place, now outside the mask
                },
                ""},
        KeyCase{"topmost_of_two_bound_buttons",
                [](UiFixture& u, SceneObject&) { u.MakeButton(u.canvas, "Later", {0, 0, 200, 100}).BindKey(Key::Return); },
                "Later"},
        KeyCase{"the_topmost_is_covered_so_the_reachable_one_takes_it",
                [](UiFixture& u, SceneObject& ok) {
                    Button& later = u.MakeButton(u.canvas, "Later", {0, 0, 200, 100});
                    later.BindKey(Key::Return);
                    u.Box(u.canvas, "Cover", {0, 0, 300, 300}).AddComponent<Image>();
                    ok.SetAsLastSibling();  // Ok is drawn last but Later is bound too
                    later.Object().SetAsLastSibling();
                    u.canvas.FindChild("Cover")->SetAsLastSibling();
                },
                "Ok"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, KeyFlipsABoundToggleAndUnboundKeysAreReported) {
    SceneObject& o = Box(canvas, "Sound", {100, 100, 200, 100});
    o.AddComponent<Image>();
    auto& toggle = o.AddComponent<platform::Toggle>();
    toggle.BindKey(Key::Space);
    std::vector<Key> unhandled;
    ui.onUnhandledKey.AddListener([&](Key k) { unhandled.push_back(k); });
    Press(Key::Space);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(ui.LastKeyPath(), "Canvas/Sound");
    Press(Key::Escape);
    EXPECT_EQ(unhandled, std::vector<Key>{Key::Escape});
}

TEST_F(UiFixture, SystemKeysComeFirst) {
    Button& ok = MakeButton(canvas, "Ok", {390, 910, 300, 100});
    ok.BindKey(Key::F11);
    ui.systemKeys = [](Key k) { return k == Key::F11; };
    Press(Key::F11);
    EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------- key names and the queue

TEST(KeyNames, NamesTheAutomationTypesMapToKeysAndBack) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    const Case cases[] = {
        {"Return", Key::Return}, {"enter", Key::Return}, {"ESC", Key::Escape}, {"escape", Key::Escape},
        {"a", Key::A},           {"D", Key::D},          {"3", Key::Num3},    {"f11", Key::F11}, {"l", Key::L},
        {"Space", Key::Space},   {"left", Key::Left},    {"E", std::nullopt}, {"M", std::nullopt}, {"", std::nullopt},
        {"Enter ", std::nullopt}, {"5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::KeyFromName(c.name), c.key) << '"' << c.name << '"';
    for (Key k : {Key::Escape, Key::Return, Key::A, Key::L, Key::Num4, Key::F11, Key::Space, Key::Up, Key::Right})
        EXPECT_EQ(platform::KeyFromName(platform::KeyName(k)), k) << platform::KeyName(k);
    EXPECT_EQ(platform::KeyName(Key::Unknown), "Unknown");
}

TEST_F(UiFixture, QueueCountsWhatItHandledSoASenderCanWaitForItsOwnEvents) {
    MakeButton(canvas, "Ok", {100, 100, 300, 100});
    Down({200, 150});
    Up({200, 150});
    ui.Input().Push(InputEvent::KeyDown(Key::Escape));
    const std::uint64_t mine = ui.Input().Pushed();
    EXPECT_EQ(mine, 3u);
    EXPECT_LT(ui.Input().Handled(), mine);
    rt.RunFrames(1);
    EXPECT_GE(ui.Input().Handled(), mine);
    EXPECT_TRUE(ui.Input().Empty());
    EXPECT_EQ(log, std::vector<std::string>{"Ok:click"});
}

}  // namespace
