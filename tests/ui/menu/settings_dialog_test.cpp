// The settings dialog on the real menu scene, opened from the start screen's
// button: what it shows on a first run and with stored settings (and that
// opening it writes nothing), what each switch stores and does, the
// orientation note, and the player's name and picture from the game
// services, including pictures that fail to come.

#include "ui/menu/settings_aside_dialog.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_menu.hpp"
#include "core/subscriptions.hpp"
#include "platform/fx/pixel_picture.hpp"
#include "platform/log/log.hpp"
#include "platform/runtime/screen.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "services/game_services_manager.hpp"
#include "settings_stage.hpp"

namespace {

using sc = sv::StringConstants;
using settings_test::MenuStage;

constexpr const char* kSwitches[] = {"ToggleSoundSFX", "ToggleSaveLifelinesChoice", "ToggleTimeGame",
                                     "ToggleScreenOrientation"};
const std::string kKeys[] = {std::string(sc::SETTINGS_MUSIC), std::string(sc::SETTINGS_SAVE_SELECTED_LIFELINES),
                             std::string(sc::SETTINGS_TIMED_GAME), std::string(sc::SETTINGS_SCREEN_ORIENTATION)};

std::string Fixture(const char* name) {
    return "file://" + std::filesystem::absolute(std::filesystem::path(SV_FIXTURES_DIR) / "images" / name).string();
}

// Counts what the sound switch publishes.
struct AudioProbe {
    std::vector<bool> values;
    void On(const sv::AudioSettingsChangedSignal& s) { values.push_back(s.Value); }
};

sv::SettingAsideDialog* Settings() { return sv::DialogManager::ShowDialog<sv::SettingAsideDialog>(); }

platform::Toggle& Switch(int i) {
    return *Settings()->Object().FindDescendant(kSwitches[i])->GetComponent<platform::Toggle>();
}
std::string Picture(int i) {
    return Settings()->Object().FindDescendant(kSwitches[i])->GetComponent<platform::Image>()->sprite.Name();
}

void OpenSettings(MenuStage& stage) {
    stage.Click("name=SettingsButton");
    stage.Advance(1.0);  // slid in
    ASSERT_EQ(stage.Topmost(), Settings());
}

TEST(SettingsDialog, ShowsTheStoredSettingsOrTheirDefaultsAndOpeningItWritesNothing) {
    struct Case {
        const char* name;
        bool landscape;
        std::optional<int> stored[4];  // sound, remember, timed, orientation
        bool shown[4];
    };
    const Case cases[] = {
        {"first run in portrait", false, {std::nullopt, std::nullopt, std::nullopt, 0}, {true, false, true, false}},
        {"first run on a wide screen", true, {std::nullopt, std::nullopt, std::nullopt, 1}, {true, false, true, true}},
        {"everything flipped", true, {0, 1, 0, 1}, {false, true, false, true}},
        {"any number but 0 is on", false, {-1, 7, 2, 0}, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuStage stage(c.landscape, [&](platform::KeyValueStore& prefs, auto&) {
            for (int i = 0; i < 4; ++i) {
                if (c.stored[i]) prefs.SetInt(kKeys[i], *c.stored[i]);
            }
        });
        AudioProbe probe;
        sv::Subscriptions subscriptions;
        subscriptions.Subscribe<sv::AudioSettingsChangedSignal>(*sv::ServiceLocator::Current().Get<sv::EventBus>(),
                                                                &probe, &AudioProbe::On);
        OpenSettings(stage);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(kSwitches[i]);
            EXPECT_EQ(Switch(i).IsOn(), c.shown[i]);
            EXPECT_EQ(Picture(i), c.shown[i] ? "menu/switch_on" : "menu/switch_off");
            // Read, never written back.
            EXPECT_EQ(stage.Prefs().GetIntOpt(kKeys[i]), c.stored[i]);
        }
        EXPECT_TRUE(probe.values.empty());
    }
}

TEST(SettingsDialog, EachSwitchStoresItsStateAndDoesItsEffect) {
    struct Case {
        int which;
        bool publishesSound;
        bool showsNote;
    };
    const Case cases[] = {{0, true, false}, {1, false, false}, {2, false, false}, {3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(kSwitches[c.which]);
        MenuStage stage;  // portrait, the defaults
        AudioProbe probe;
        sv::Subscriptions subscriptions;
        subscriptions.Subscribe<sv::AudioSettingsChangedSignal>(*sv::ServiceLocator::Current().Get<sv::EventBus>(),
                                                                &probe, &AudioProbe::On);
        OpenSettings(stage);
        const bool before = Switch(c.which).IsOn();
        const auto orientation = stage.Runtime().GetScreen().Orientation();

        stage.Click(std::string("name=") + kSwitches[c.which]);
        EXPECT_EQ(Switch(c.which).IsOn(), !before);
        EXPECT_EQ(Picture(c.which), !before ? "menu/switch_on" : "menu/switch_off");
        EXPECT_EQ(stage.Prefs().GetIntOpt(kKeys[c.which]), before ? 0 : 1);
        for (int other = 0; other < 4; ++other) {
            if (other != c.which && other != 3) {
                EXPECT_FALSE(stage.Prefs().HasKey(kKeys[other])) << kKeys[other];
            }
        }
        EXPECT_EQ(probe.values, c.publishesSound ? std::vector<bool>{false} : std::vector<bool>{});
        auto* note = Settings()->_textScreenOrientTooltip.Get();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->ActiveInHierarchy(), c.showsNote);
        // The screen turns at the next scene, not now.
        EXPECT_EQ(stage.Runtime().GetScreen().Orientation(), orientation);

        // And back.
        stage.Click(std::string("name=") + kSwitches[c.which]);
        EXPECT_EQ(stage.Prefs().GetIntOpt(kKeys[c.which]), before ? 1 : 0);
        EXPECT_EQ(probe.values, c.publishesSound ? std::vector<bool>({false, true}) : std::vector<bool>{});

        // Closed and reopened, the dialog is the same one and shows what was stored.
        stage.Click("name=CloseButton");
        stage.Advance(1.5);
        EXPECT_EQ(stage.Topmost(), nullptr);
        OpenSettings(stage);
        EXPECT_EQ(Switch(c.which).IsOn(), before);
    }
}

TEST(SettingsDialog, ThePlayersNameAndPictureComeFromTheGameServicesAndAFailedPictureLeavesOurs) {
    struct Case {
        const char* name;
        bool signedIn;
        std::string imageUrl;
        std::string shownName;
        bool pictureCame;
        bool errorLogged;
    };
    const Case cases[] = {
        {"a picture", true, Fixture("gold_navy_8x6.png"), "Тестовый игрок", true, false},
        {"an answer that is not a picture", true, Fixture("not_a_picture.png"), "Тестовый игрок", false, true},
        {"a picture cut short", true, Fixture("cut_short.png"), "Тестовый игрок", false, true},
        {"no answer at all", true, Fixture("there_is_no_such_file.png"), "Тестовый игрок", false, true},
        {"a profile without a picture", true, "", "Тестовый игрок", false, false},
        {"nobody signed in", false, Fixture("gold_navy_8x6.png"), "Игрок", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::log::ScopedLogCapture log;
        MenuStage stage(false, [&](auto&, testing_support::FakeGameServicesSdk& sdk) {
            sdk.profile.imageUrl = c.imageUrl;
            if (!c.signedIn) sdk.signInResult = testing_support::FakeGameServicesSdk::SignInStatus::Canceled;
        });
        OpenSettings(stage);
        sv::SettingAsideDialog* dialog = Settings();
        const auto logged = [&] { return log.Contains(platform::log::Level::Error, "profile picture"); };
        const auto came = [&] { return !dialog->_userImage.Get()->GetImage().Empty(); };
        if (c.pictureCame || c.errorLogged) {
            stage.RunUntil([&] { return came() || logged(); });
        } else {
            stage.Advance(0.5);  // nothing was asked for: nothing comes
        }
        EXPECT_EQ(dialog->_userName.Get()->text, c.shownName);
        EXPECT_EQ(came(), c.pictureCame);
        EXPECT_EQ(logged(), c.errorLogged);
        // Our portrait stays until a picture comes.
        EXPECT_EQ(dialog->_userPortrait.Get()->Object().ActiveSelf(), !c.pictureCame);
    }
}

TEST(SettingsDialog, APictureThatCameStaysWhenTheNextDownloadBringsGarbage) {
    platform::log::ScopedLogCapture log;
    MenuStage stage(false, [](auto&, testing_support::FakeGameServicesSdk& sdk) {
        sdk.profile.imageUrl = Fixture("gold_navy_8x6.png");
    });
    OpenSettings(stage);
    sv::SettingAsideDialog* dialog = Settings();
    ASSERT_TRUE(stage.RunUntil([&] { return !dialog->_userImage.Get()->GetImage().Empty(); }));
    stage.Click("name=CloseButton");
    stage.Advance(1.5);

    // The profile's address now answers with something that is no picture.
    stage.Services().profile.imageUrl = Fixture("not_a_picture.png");
    sv::ServiceLocator::Current().Get<sv::GameServicesManager>()->SignIn();
    OpenSettings(stage);
    ASSERT_TRUE(stage.RunUntil([&] { return log.Contains(platform::log::Level::Error, "profile picture"); }));
    EXPECT_EQ(dialog->_userImage.Get()->GetImage().width, 8);
    EXPECT_EQ(dialog->_userImage.Get()->GetImage().height, 6);
    EXPECT_FALSE(dialog->_userPortrait.Get()->Object().ActiveSelf());
}

}  // namespace

namespace {

TEST(SettingsDialog, TheOrientationSwitchTurnsTheScreenWhenTheNextSceneStarts) {
    MenuStage stage(false, [](platform::KeyValueStore& prefs, auto&) {
        prefs.SetInt(sc::SETTINGS_SCREEN_ORIENTATION, 0);
    });
    OpenSettings(stage);
    stage.Click("name=ToggleScreenOrientation");
    stage.Advance(0.5);
    EXPECT_EQ(stage.Runtime().GetScreen().Orientation(), platform::ScreenOrientation::Portrait);
    ASSERT_TRUE(stage.Runtime().LoadSceneNow(std::string(sc::MENU_SCENE_NAME)));
    stage.Advance(0.1);
    EXPECT_EQ(stage.Runtime().GetScreen().Orientation(), platform::ScreenOrientation::LandscapeLeft);
    // The new scene's settings dialog shows what was stored.
    OpenSettings(stage);
    EXPECT_TRUE(Switch(3).IsOn());
}

}  // namespace
