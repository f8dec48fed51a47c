// The dialog framework on the virtual clock: when each placement's group
// becomes interactive, when the shared tint stops blocking, when the dialog
// goes, which cue plays; the lookup errors; kept dialogs; Escape.

#include "ui/common/dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/gui_holder_builder.hpp"
#include "audio/sound_fixture.hpp"
#include "core/gui_holder.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/dialog_manager.hpp"

namespace sv {
namespace {

// One dialog class per placement and close behaviour; each counts its set-ups.
template <int N>
class CountingDialog : public platform::Named<CountingDialog<N>, Dialog> {
public:
    int inits = 0;
    int beforeHides = 0;
    void Init(platform::SceneObject* modals, platform::SceneObject* tint) override {
        ++inits;
        Dialog::Init(modals, tint);
    }

protected:
    void BeforeHide() override { ++beforeHides; }
};
using CenterDialog = CountingDialog<0>;
using LeftDialog = CountingDialog<1>;
using RightDialog = CountingDialog<2>;
using KeptCenterDialog = CountingDialog<3>;
using UnnamedDialog = CountingDialog<4>;
using UnbuiltDialog = CountingDialog<5>;

class DialogStage : public audio_test::SoundStage {
protected:
    DialogStage() {
        auto& sound = MakeSoundManager();
        SetSoundSwitch(true);
        sound.Init();
        holder = &app::BuildGuiHolder(engine.World(), "GUIHolder", {.active = true});
        ServiceLocator::Current().Register<GUIHolder>(holder);
        DialogManager::ClearSavedDialogs();
        Register<CenterDialog>("Test/Center", DialogPosition::center, true, true);
        Register<LeftDialog>("Test/Left", DialogPosition::asideLeft, false, true);
        Register<RightDialog>("Test/Right", DialogPosition::asideRight, false, true);
        Register<KeptCenterDialog>("Test/KeptCenter", DialogPosition::center, false, false);
        DialogManager::RegisterName<UnbuiltDialog>("Test/Nowhere");
        engine.RunFrames(1);
    }
    ~DialogStage() override { DialogManager::ClearSavedDialogs(); }

    template <typename T>
    void Register(const std::string& name, DialogPosition position, bool destroy, bool disable) {
        DialogManager::RegisterName<T>(name);
        engine.Runtime().Templates().Add({std::string(DialogManager::kTemplateFolder) + name,
                                          {{platform::TypeIdOf<T>(), platform::ShortTypeName<T>()}},
                                          [position, destroy, disable] {
                                              ScreenLayout layout;
                                              DialogFrame frame = position == DialogPosition::center
                                                                      ? DialogFrame::Center("Dialog", layout)
                                                                      : DialogFrame::Aside("Dialog", layout, position);
                                              T& dialog = frame.Attach<T>();
                                              dialog._dialogPosition = position;
                                              dialog.destroyAfterClose = destroy;
                                              dialog._disableAfterClose = disable;
                                              return frame.Take();
                                          }});
    }

    platform::CanvasGroup& Tint() { return *holder->_blackTint->GetComponent<platform::CanvasGroup>(); }
    static platform::CanvasGroup& Group(Dialog& d) { return *d._canvasGroup.Get(); }
    // Whether a clip of the group started since the mark.
    bool CueSince(std::size_t mark, std::string_view group) {
        const auto& started = Output().Started();
        for (std::size_t i = mark; i < started.size(); ++i) {
            if (started[i].rfind(group, 0) == 0) return true;
        }
        return false;
    }
    std::size_t Mark() { return Output().Started().size(); }
    void Frames(double seconds) { engine.Advance(seconds); }

    GUIHolder* holder = nullptr;
    platform::UiSystem ui{engine.Runtime(), nullptr};
};

struct MotionCase {
    const char* name;
    DialogPosition position;
    bool closing;            // the close (after a finished open) or the open
    std::string_view cue;    // played when the sequence begins
    double length;           // seconds until the sequence completes
    bool interactableWhile;  // the dialog's group during the motion
    bool blocksWhile;
    bool interactableAfter;  // and once it has ended
    bool tintBlocksAfter;
    bool goneAfter;  // destroyed or deactivated
};

Dialog* ShowOf(DialogPosition position) {
    switch (position) {
        case DialogPosition::center:
            return DialogManager::ShowDialog<CenterDialog>();
        case DialogPosition::asideLeft:
            return DialogManager::ShowDialog<LeftDialog>();
        case DialogPosition::asideRight:
            return DialogManager::ShowDialog<RightDialog>();
    }
    return nullptr;
}

TEST_F(DialogStage, EachPlacementOpensAndClosesOnTime) {
    const MotionCase cases[] = {
        {"center open", DialogPosition::center, false, "ui_open_dialog_center", 0.8, false, true, true, true, false},
        {"center close", DialogPosition::center, true, "ui_close_dialog_center", 1.1, false, true, false, false, true},
        {"left open", DialogPosition::asideLeft, false, "ui_whoosh_dialog", 0.8, false, false, true, true, false},
        {"left close", DialogPosition::asideLeft, true, "ui_whoosh_dialog", 0.8, true, true, true, false, true},
        {"right open", DialogPosition::asideRight, false, "ui_whoosh_dialog", 0.8, false, false, true, true, false},
        {"right close", DialogPosition::asideRight, true, "ui_whoosh_dialog", 0.8, true, true, true, false, true},
    };
    for (const MotionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog* dialog = ShowOf(c.position);
        ASSERT_NE(dialog, nullptr);
        platform::WeakRef<Dialog> ref(dialog);
        std::size_t mark = Mark();
        dialog->Show();
        if (c.closing) {
            Frames(1.0);
            mark = Mark();
            dialog->Close();
        }
        Frames(1.0 / 60);  // by the next frame the sequence has begun
        EXPECT_TRUE(CueSince(mark, c.cue));
        EXPECT_EQ(Group(*dialog).interactable, c.interactableWhile);
        EXPECT_EQ(Group(*dialog).blocksRaycasts, c.blocksWhile);
        EXPECT_TRUE(Tint().blocksRaycasts) << "the tint holds the screen behind while the dialog moves";
        Frames(c.length - 3.0 / 60);
        ASSERT_TRUE(ref.Alive());
        EXPECT_EQ(Group(*dialog).interactable, c.interactableWhile) << "not yet at the end";
        Frames(3.0 / 60);
        EXPECT_EQ(Tint().blocksRaycasts, c.tintBlocksAfter);
        const bool gone = !ref.Alive() || !ref->Object().ActiveSelf();
        EXPECT_EQ(gone, c.goneAfter);
        if (!gone) {
            EXPECT_EQ(Group(*dialog).interactable, c.interactableAfter);
        }
        if (ref.Alive() && !c.goneAfter) {
            dialog->Close();
            Frames(1.2);
        }
        engine.RunFrames(1);
    }
}

TEST_F(DialogStage, SideDialogsSlideFromTheirEdgeAndCenterOnesGrowFromSevenTenths) {
    Dialog* left = DialogManager::ShowDialog<LeftDialog>();
    Dialog* right = DialogManager::ShowDialog<RightDialog>();
    Dialog* center = DialogManager::ShowDialog<CenterDialog>();
    const float w = ScreenLayout{}.asideWidth;
    EXPECT_EQ(left->Object().Transform().anchoredPosition, (platform::Vec2{-w, 0}));
    EXPECT_EQ(right->Object().Transform().anchoredPosition, (platform::Vec2{0, 0}));
    EXPECT_EQ(center->Object().Transform().localScale, (platform::Vec2{0.7f, 0.7f}));
    for (Dialog* d : {left, right, center}) d->Show();
    Frames(1.0);
    EXPECT_EQ(left->Object().Transform().anchoredPosition, (platform::Vec2{0, 0}));
    EXPECT_EQ(right->Object().Transform().anchoredPosition, (platform::Vec2{-w, 0}));
    EXPECT_EQ(center->Object().Transform().localScale, (platform::Vec2{1, 1}));
    // A side dialog replays its slide at every Show.
    left->Close();
    Frames(1.0);
    EXPECT_FALSE(left->Object().ActiveSelf());
    left->Show();
    Frames(0.1);
    EXPECT_TRUE(left->Object().ActiveSelf());
    EXPECT_LT(left->Object().Transform().anchoredPosition.x, 0.0f);
    Frames(1.0);
    EXPECT_EQ(left->Object().Transform().anchoredPosition, (platform::Vec2{0, 0}));
}

TEST_F(DialogStage, KeptDialogsAreReusedAndOthersMadeAfresh) {
    auto* left = DialogManager::ShowDialog<LeftDialog>();
    EXPECT_EQ(DialogManager::ShowDialog<LeftDialog>(), left);
    EXPECT_EQ(left->inits, 1) << "a kept dialog is not set up again";
    EXPECT_NE(DialogManager::CreateDialog<LeftDialog>(), left) << "CreateDialog always makes a new one";

    auto* first = DialogManager::ShowDialog<CenterDialog>();
    auto* second = DialogManager::ShowDialog<CenterDialog>();
    EXPECT_NE(first, second) << "a dialog destroyed after closing is never kept";

    // A kept dialog whose object is gone counts as absent.
    platform::SceneObject::Destroy(left->Object());
    engine.RunFrames(1);
    auto* again = DialogManager::ShowDialog<LeftDialog>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->inits, 1);
    DialogManager::ClearSavedDialogs();
    EXPECT_NE(DialogManager::ShowDialog<LeftDialog>(), again);
}

TEST_F(DialogStage, ADialogLeftActiveAfterClosingStaysInvisible) {
    auto* kept = DialogManager::ShowDialog<KeptCenterDialog>();
    kept->Close();  // before the first Show: nothing
    Frames(0.5);
    EXPECT_EQ(kept->beforeHides, 0);
    kept->Show();
    Frames(1.0);
    kept->Close();
    Frames(1.2);
    EXPECT_EQ(kept->beforeHides, 1);
    EXPECT_TRUE(kept->Object().ActiveSelf());
    EXPECT_EQ(Group(*kept).Alpha(), 0.0f);
    EXPECT_FALSE(kept->IsOnShow());
}

TEST_F(DialogStage, AMissingTemplateIsLoggedAndYieldsNothing) {
    struct Case {
        const char* name;
        Dialog* (*make)();
        const char* lookup;
        const char* result;
    };
    const Case cases[] = {
        {"no name", [] { return static_cast<Dialog*>(DialogManager::ShowDialog<UnnamedDialog>()); },
         "Can't find prefab type of CountingDialog Did you add it to PrefabDictionary?",
         "Show Dialog - object not found"},
        {"no template", [] { return static_cast<Dialog*>(DialogManager::CreateDialog<UnbuiltDialog>()); },
         "Can't find prefab at path Prefabs/UI/Dialogs/Test/Nowhere", "Create Dialog - object not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::log::ScopedLogCapture log;
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_TRUE(log.Contains(platform::log::Level::Error, c.lookup));
        EXPECT_TRUE(log.Contains(platform::log::Level::Error, c.result));
    }
}

TEST_F(DialogStage, EscapeClosesADismissibleDialogAndNotOneThatMustBeAnswered) {
    for (bool dismissible : {true, false}) {
        SCOPED_TRACE(dismissible ? "dismissible" : "must be answered");
        auto* dialog = DialogManager::ShowDialog<CenterDialog>();
        dialog->SetDismissible(dismissible);
        platform::WeakRef<Dialog> ref(dialog);
        dialog->Show();
        Frames(1.0);
        ui.Input().Push(platform::InputEvent::KeyDown(platform::Key::Escape));
        // A tap beside the panel, too.
        ui.Input().Push(platform::InputEvent::PointerDown({20, 20}));
        ui.Input().Push(platform::InputEvent::PointerUp({20, 20}));
        Frames(1.5);
        EXPECT_EQ(ref.Alive(), !dismissible);
        if (ref.Alive()) {
            dialog->Close();
            Frames(1.5);
        }
    }
}

TEST_F(DialogStage, ShowingAgainWhileOpenRestartsTheOpenAndCloseMayCutItShort) {
    auto* left = DialogManager::ShowDialog<LeftDialog>();
    left->Show();
    Frames(0.5);
    const float halfway = left->Object().Transform().anchoredPosition.x;
    left->Show();  // from the start again
    Frames(1.0 / 60);
    EXPECT_LT(left->Object().Transform().anchoredPosition.x, halfway);
    left->Close();  // while opening: the close runs to its end
    Frames(1.0);
    EXPECT_FALSE(left->Object().ActiveSelf());
}

TEST_F(DialogStage, AnUnopenedDialogTakesNoTapAndAClosedOneIgnoresAnotherClose) {
    // A button under where a parked right-hand dialog's outside area lies.
    platform::SceneObject& page = engine.World().CreateObject("Page");
    page.AddComponent<platform::Canvas>();
    platform::SceneObject& under = page.CreateChild("Under");
    under.Transform().Anchor({1, 0.5f});
    under.Transform().pivot = {1, 0.5f};
    under.Transform().sizeDelta = {200, 200};
    under.AddComponent<platform::Image>();
    int taps = 0;
    under.AddComponent<platform::Button>().onClick.AddListener([&taps] { ++taps; });
    auto* right = DialogManager::ShowDialog<RightDialog>();
    engine.RunFrames(1);
    ui.Input().Push(platform::InputEvent::PointerDown({1000, 960}));
    ui.Input().Push(platform::InputEvent::PointerUp({1000, 960}));
    engine.RunFrames(1);
    EXPECT_EQ(taps, 1) << "the parked dialog let the tap through";

    right->Show();
    Frames(1.0);
    right->Close();
    Frames(1.0);
    EXPECT_EQ(right->beforeHides, 1);
    right->Close();  // already closed: nothing to replay
    Frames(1.0);
    EXPECT_EQ(right->beforeHides, 1);
    right->Show();
    Frames(1.0);
    EXPECT_TRUE(right->Object().ActiveSelf()) << "the next opening stays open";
    EXPECT_TRUE(right->IsOpen());
}

}  // namespace
}  // namespace sv
