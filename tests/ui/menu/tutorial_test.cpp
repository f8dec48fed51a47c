// The tutorials on the real menu scene: the collection and the lifeline
// selections open theirs half a second after showing, the kind that fits the
// stored orientation, until it has been closed once — by its button, a tap
// beside it or Escape; the film plays with its progress bar; the text layout
// follows the screen's shape.

#include "ui/menu/tutorial_dialog.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/slider.hpp"
#include "platform/video/clip_player.hpp"
#include "settings_stage.hpp"
#include "ui/menu/select_game_view.hpp"
#include "ui/menu/select_lifelines_view.hpp"
#include "ui/menu/tutorial_switch.hpp"

namespace {

using sc = sv::StringConstants;
using settings_test::MenuStage;

enum class Closing { Button, Outside, Escape };

struct Selection {
    const char* name;
    std::function<void()> show;
    std::string flag;
};

Selection Collections() {
    return {"collections", [] { sv::ViewsManager::Show<sv::SelectGameView>(false); },
            sv::TutorialKey(sc::TUTORIAL_SELECT_GAME_COLLECTION)};
}
Selection Lifelines() {
    return {"lifelines", [] { sv::ViewsManager::Show<sv::SelectLifelinesView>(false); },
            sv::TutorialKey(sc::TUTORIAL_SELECT_LIFELINES)};
}

void BackToStart(MenuStage& stage) {
    sv::ViewsManager::Show(*sv::ViewsManager::FindByName("StartScreenView"), false);
    stage.Advance(0.1);
}

TEST(Tutorials, EachSelectionOpensItsTutorialUntilItIsClosedOnceHoweverItIsClosed) {
    struct Case {
        bool collections;
        bool landscape;
        Closing closing;
        std::string_view kind;
    };
    const Case cases[] = {
        {true, false, Closing::Button, "TutorialSelectCollectionDialogPortrait"},
        {true, true, Closing::Outside, "TutorialSelectCollectionDialog"},
        {false, false, Closing::Escape, "TutorialSelectLifelinesDialogPortrait"},
        {false, true, Closing::Button, "TutorialSelectLifelinesDialog"},
        {true, true, Closing::Escape, "TutorialSelectCollectionDialog"},
        {false, false, Closing::Outside, "TutorialSelectLifelinesDialogPortrait"},
    };
    for (const Case& c : cases) {
        const Selection selection = c.collections ? Collections() : Lifelines();
        SCOPED_TRACE(std::string(selection.name) + (c.landscape ? " landscape" : " portrait") + " " +
                     std::to_string(static_cast<int>(c.closing)));
        MenuStage stage(c.landscape, [&](platform::KeyValueStore& prefs, auto&) {
            prefs.SetInt(sc::SETTINGS_SCREEN_ORIENTATION, c.landscape ? 1 : 0);
            prefs.SetString(sc::SELECTED_GAME_COLLECTION, "vantor");
        });
        selection.show();
        stage.Advance(0.4);
        EXPECT_EQ(stage.Topmost(), nullptr) << "not before half a second";
        stage.Advance(0.2);
        sv::Dialog* tutorial = stage.Topmost();
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->TypeName(), c.kind);
        stage.Advance(1.0);  // opened
        EXPECT_FALSE(stage.Prefs().HasKey(selection.flag)) << "seeing it is not closing it";

        switch (c.closing) {
            case Closing::Button: stage.Click("name=CloseButton"); break;
            case Closing::Outside: stage.ClickAt({20, 20}); break;
            case Closing::Escape: stage.Key(platform::Key::Escape); break;
        }
        stage.Advance(1.5);
        EXPECT_EQ(stage.Topmost(), nullptr);
        EXPECT_EQ(stage.Prefs().GetIntOpt(selection.flag), 1);

        // Shown again: no tutorial any more.
        BackToStart(stage);
        selection.show();
        stage.Advance(1.0);
        EXPECT_EQ(stage.Topmost(), nullptr);
    }
}

TEST(Tutorials, LeavingWithinTheHalfSecondOffersItAgainAtTheNextShowing) {
    for (const Selection& selection : {Collections(), Lifelines()}) {
        SCOPED_TRACE(selection.name);
        MenuStage stage(false, [](platform::KeyValueStore& prefs, auto&) {
            prefs.SetString(sc::SELECTED_GAME_COLLECTION, "vantor");
        });
        selection.show();
        stage.Advance(0.3);
        BackToStart(stage);
        stage.Advance(1.0);
        EXPECT_EQ(stage.Topmost(), nullptr);
        EXPECT_FALSE(stage.Prefs().HasKey(selection.flag));
        selection.show();
        stage.Advance(0.6);
        EXPECT_NE(dynamic_cast<sv::TutorialDialog*>(stage.Topmost()), nullptr);
    }
}

// Every kind's film names only parts its stage has, loops, and drives the
// progress bar from the time played over the film's length.
TEST(Tutorials, TheFilmPlaysOnItsOwnStageAndTheProgressBarFollowsIt) {
    struct Case {
        bool collections;
        bool landscape;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(std::string(c.collections ? "collections" : "lifelines") + (c.landscape ? " landscape" : " portrait"));
        platform::log::ScopedLogCapture log;
        MenuStage stage(c.landscape, [&](platform::KeyValueStore& prefs, auto&) {
            prefs.SetInt(sc::SETTINGS_SCREEN_ORIENTATION, c.landscape ? 1 : 0);
        });
        if (c.collections) {
            sv::ShowSelectCollectionTutorial();
        } else {
            sv::ShowSelectLifelinesTutorial();
        }
        auto* tutorial = dynamic_cast<sv::TutorialDialog*>(stage.Topmost());
        ASSERT_NE(tutorial, nullptr);
        platform::ClipPlayer* film = tutorial->_videoPlayer.Get();
        platform::Slider* progress = tutorial->_playerPorgressSlider.Get();
        ASSERT_NE(film, nullptr);
        ASSERT_NE(progress, nullptr);
        EXPECT_FLOAT_EQ(progress->Value(), 0.0f);
        const float length = film->Length();
        ASSERT_GT(length, 3.0f);

        stage.Advance(length * 0.5);
        EXPECT_TRUE(film->IsPlaying());
        EXPECT_NEAR(progress->Value(), film->Time() / length, 0.02f);
        EXPECT_GT(progress->Value(), 0.3f);
        stage.Advance(length * 0.6);  // past the end: round again
        EXPECT_TRUE(film->IsPlaying());
        EXPECT_LT(progress->Value(), 0.3f);
        EXPECT_FALSE(log.Contains(platform::log::Level::Warning, "names no part"));
    }
}

TEST(Tutorials, TheStepsShowOnScreensAtLeastNineBySixteenWideAndTheShortLineOnNarrowerOnes) {
    struct Case {
        int width;
        int height;
        bool steps;
    };
    const Case cases[] = {{1080, 1920, true}, {1920, 1080, true}, {1008, 1800, true}, {460, 1000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto root = std::make_unique<platform::SceneObject>("Tutorial");
        platform::SceneObject& byWidth = root->CreateChild("TutorialByWidth");
        platform::SceneObject& byHeight = root->CreateChild("TutorialByHeight");
        byWidth.SetActive(false);
        auto& chooser = root->AddComponent<sv::TutorialSwitch>();
        chooser._tutorialByWidth = &byWidth;
        chooser._tutorialByHeight = &byHeight;
        chooser.Choose(c.width, c.height);
        EXPECT_EQ(byWidth.ActiveSelf(), c.steps);
        EXPECT_EQ(byHeight.ActiveSelf(), !c.steps);
    }
}

}  // namespace
