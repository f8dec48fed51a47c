// The start screen on the real menu scene, played through clicks and keys:
// the update check across versions and the what's-new note a second later,
// the logo's press and where it leads, the game services' screens, the about
// dialog, the balance, the menu theme and the way out.

#include "ui/menu/start_screen_view.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "core/string_constants.hpp"
#include "gameplay/probe_view.hpp"
#include "menu_scene_stage.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/money_format.hpp"
#include "ui/common/scene_fade.hpp"
#include "ui/common/simple_dialog.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/menu/whats_new_dialog.hpp"

namespace {

using sc = sv::StringConstants;

struct MenuOptions {
    std::optional<std::string> storedVersion{};
    bool soundSetting = false;  // the sound switch was changed once
    int money = 0;
    bool landscape = false;
};

// The menu scene as the game starts it. A view standing in for the
// collection selection answers the logo until the scene has its own.
class MenuStage : public menu_test::MenuSceneStage {
public:
    explicit MenuStage(const MenuOptions& options = {}) : MenuSceneStage(options.landscape) {
        auto& prefs = Prefs();
        prefs.SetInt(sc::SETTINGS_SCREEN_ORIENTATION, options.landscape ? 1 : 0);
        prefs.SetInt(sc::MONEY, options.money);
        if (options.storedVersion) prefs.SetString(sc::APP_VERSION, *options.storedVersion);
        if (options.soundSetting) prefs.SetInt(sc::SETTINGS_MUSIC, 1);
        // The collections' tutorial was seen: it would cover the screen.
        prefs.SetInt(std::string(sc::TUTORIAL) + std::string(sc::TUTORIAL_SELECT_GAME_COLLECTION), 1);
        LoadMenu();
        sv::ViewsManager* views = sv::ViewsManager::Instance();
        if (!views) throw std::runtime_error("MenuScene has no views manager");
        if (!sv::ViewsManager::FindByName("SelectGameView")) {
            auto& probe = views->Object().CreateChild("SelectGameView").AddComponent<gameplay_test::ProbeView>(
                "SelectGameView");
            views->views.emplace_back(&probe);
        }
        RunFrame();  // the views manager starts: the start screen shows
    }

    sv::View& Start() { return *sv::ViewsManager::FindByName("StartScreenView"); }
    sv::View& Collections() { return *sv::ViewsManager::FindByName("SelectGameView"); }
    bool Shown(sv::View& view) { return view.Object().ActiveInHierarchy(); }
    platform::SceneObject& Find(const std::string& name) {
        platform::SceneObject* found = Start().Object().FindDescendant(name);
        if (!found) throw std::runtime_error("no object named " + name);
        return *found;
    }
    // Away to the collections and back, as the collection selection's back button does.
    void LeaveAndComeBack() {
        sv::ViewsManager::Show(Collections(), false);
        sv::ViewsManager::Show(Start(), false);
        RunFrame();
    }
};

bool WhatsNewOnShow(MenuStage& stage) { return dynamic_cast<sv::WhatsNewDialog*>(stage.Topmost()) != nullptr; }

TEST(StartScreen, TheWhatsNewNoteOpensASecondAfterAnUpdateAndOnlyOnce) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool soundSetting;
        bool updated;
    };
    const std::string version = platform::Runtime::Version();
    const Case cases[] = {
        {"fresh installation", std::nullopt, false, false},
        {"older version that stored settings but no version", std::nullopt, true, true},
        {"another version", "0.0.9", false, true},
        {"another version, with settings", "0.0.9", true, true},
        {"an empty version", "", false, true},
        {"this version again", version, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuStage stage({.storedVersion = c.stored, .soundSetting = c.soundSetting});
        EXPECT_EQ(stage.Prefs().GetText(sc::APP_VERSION), version);
        stage.Advance(0.9);
        EXPECT_FALSE(WhatsNewOnShow(stage));
        stage.Advance(0.2);
        EXPECT_EQ(WhatsNewOnShow(stage), c.updated);
        if (!c.updated) continue;
        // The note is written for the version that runs: a release rewrites it.
        platform::SceneObject* versionLine = stage.Topmost()->Object().FindDescendant("Version");
        ASSERT_NE(versionLine, nullptr);
        EXPECT_EQ(versionLine->GetComponent<platform::Text>()->text, "Версия " + version);
        stage.Advance(1.0);  // opened
        stage.Click("name=CloseButton");
        stage.Advance(1.5);
        EXPECT_EQ(stage.Topmost(), nullptr);
        // The next time the start screen shows, the version is known.
        stage.LeaveAndComeBack();
        stage.Advance(1.5);
        EXPECT_EQ(stage.Topmost(), nullptr);
    }
}

TEST(StartScreen, LeavingWithinTheSecondShowsNoNote) {
    MenuStage stage({.storedVersion = "0.0.9"});
    stage.Advance(0.5);
    stage.Click("name=Logo");
    ASSERT_TRUE(stage.Shown(stage.Collections()));
    stage.Advance(1.5);
    EXPECT_EQ(stage.Topmost(), nullptr);
}

TEST(StartScreen, TheLogoSinksWhileHeldAndLeadsToTheCollections) {
    MenuStage stage;
    platform::SceneObject& logo = stage.Find("Logo");
    EXPECT_FLOAT_EQ(logo.Transform().localScale.x, 0.6f);
    const platform::Vec2 at = stage.At("name=Logo");
    stage.ui.Input().Push(platform::InputEvent::PointerDown(at));
    stage.Advance(0.25);
    EXPECT_FLOAT_EQ(logo.Transform().localScale.x, 0.55f);
    // Slid off and let go: no click, and the logo comes back up.
    stage.ui.Input().Push(platform::InputEvent::PointerMove({5, 5}));
    stage.ui.Input().Push(platform::InputEvent::PointerUp({5, 5}));
    stage.Advance(0.25);
    EXPECT_FLOAT_EQ(logo.Transform().localScale.x, 0.6f);
    EXPECT_TRUE(stage.Shown(stage.Start()));

    // Pressed and released on it: the collection selection, not remembered.
    stage.ui.Input().Push(platform::InputEvent::PointerDown(at));
    stage.Advance(0.1);
    stage.ui.Input().Push(platform::InputEvent::PointerUp(at));
    stage.Advance(0.1);
    EXPECT_TRUE(stage.Shown(stage.Collections()));
    EXPECT_FALSE(stage.Shown(stage.Start()));
    EXPECT_EQ(sv::ViewsManager::Instance()->HistorySize(), 0u);
    // Hidden mid-spring, it is back at rest when the player returns.
    sv::ViewsManager::Show(stage.Start(), false);
    stage.Advance(0.05);
    EXPECT_FLOAT_EQ(logo.Transform().localScale.x, 0.6f);
    // Return presses it too.
    stage.Key(platform::Key::Return);
    EXPECT_TRUE(stage.Shown(stage.Collections()));
}

TEST(StartScreen, ItsButtonsOpenTheGameServicesScreensInBothOrientations) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        MenuStage stage({.money = 1'500'000, .landscape = landscape});
        EXPECT_EQ(stage.Find("MoneyValue").GetComponent<platform::Text>()->text, sv::FormatBalance(1'500'000));
        stage.Click("name=RatingsButton");
        stage.Click("text=Достижения");
        const auto& calls = stage.Services().calls;
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2].what, "show-leaderboards");
        EXPECT_EQ(calls.back().what, "show-achievements");
        // The menu theme plays from the moment the screen was set up.
        const auto& loops = sv::SoundManager::Asset().loopingGroups;
        const auto theme = loops.find(sv::SoundGroups::MENU_THEME);
        ASSERT_NE(theme, loops.end());
        ASSERT_NE(theme->second.Get(), nullptr);
        EXPECT_TRUE(theme->second.Get()->IsPlaying());
    }
}

TEST(StartScreen, TheAboutDialogSaysWhatTheGameIsAndClosesWithItsButtonOrReturn) {
    MenuStage stage;
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Return" : "click");
        stage.Click("name=AboutGameButton");
        stage.Advance(1.0);
        auto* dialog = dynamic_cast<sv::SimpleDialog*>(stage.Topmost());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->_title->text, "Викторина «Сорвел Вантор»");
        EXPECT_EQ(dialog->_message->text,
                  "Игра в активной разработке, следите за обновлениями. Ремейк игры 2013 года «Кварнель» — "
                  "полностью перерисована графика, переработаны старые вопросы и добавлены новые.");
        ASSERT_EQ(dialog->_buttonsHolder->Children().size(), 1u);
        if (byKey) {
            stage.Key(platform::Key::Return);
        } else {
            stage.Click("text=Круто!");
        }
        stage.Advance(1.5);
        EXPECT_EQ(stage.Topmost(), nullptr);
        EXPECT_TRUE(stage.Shown(stage.Start()));
    }
}

TEST(StartScreen, ExitQuitsAtOnceWithOneHandlerWhateverTheComingsAndGoingsAndEscapeDoesNothing) {
    MenuStage stage;
    stage.Key(platform::Key::Escape);
    EXPECT_FALSE(stage.Runtime().QuitRequested());
    EXPECT_TRUE(stage.Shown(stage.Start()));
    for (int i = 0; i < 3; ++i) stage.LeaveAndComeBack();
    EXPECT_EQ(stage.Find("ExitGameButton").GetComponent<platform::Button>()->onClick.Count(), 1u);
    stage.Click("name=ExitGameButton");
    EXPECT_TRUE(stage.Runtime().QuitRequested());
}

}  // namespace

TEST(StartScreen, TheMenuComesInOutOfTheStageColourWithoutHoldingBackATap) {
    MenuStage stage;
    sv::SceneFade* layer = stage.Runtime().GetWorld().FindObjectOfType<sv::SceneFade>();
    ASSERT_NE(layer, nullptr);
    platform::SceneObject* fade = &layer->Object();
    EXPECT_TRUE(fade->ActiveInHierarchy());
    // A tap while the screen is still coming in reaches the logo beneath.
    stage.Click("name=Logo");
    EXPECT_TRUE(stage.Shown(stage.Collections()));
    stage.Advance(sv::SceneFade::kDuration + 0.05);
    EXPECT_FALSE(fade->ActiveInHierarchy());
}
