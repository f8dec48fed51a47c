// The menu scene's root: what it registers and what it leaves out.

#include <gtest/gtest.h>

#include "app/scenes.hpp"
#include "audio/menu_audio_controller.hpp"
#include "audio/sound_manager.hpp"
#include "content/loader.hpp"
#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "core/signals.hpp"
#include "gameplay/money_controller.hpp"
#include "gameplay/score_controller.hpp"
#include "platform/log/log.hpp"
#include "services/ads_controller.hpp"
#include "services/game_services_manager.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/slide_modals_manager.hpp"
#include "ui/common/views_manager.hpp"

namespace {

using platform::log::Level;

struct Menu {
    Menu() {
        rt.Prefs().SetInt("Money", 321);
        sv::app::RegisterScenes(rt.Runtime());
        rt.Runtime().LoadSceneNow("MenuScene");
        rt.RunFrames(1);
    }
    testing_support::ScopedFakeAdsSdk ads;
    testing_support::TestRuntime rt;
};

TEST(MenuSceneRoot, RegistersTheMenusServicesAndNoGameOnes) {
    Menu menu;
    auto& registry = sv::ServiceLocator::Current();
    ASSERT_NE(registry.Get<sv::MoneyController>(), nullptr);
    EXPECT_EQ(registry.Get<sv::MoneyController>()->Money(), 321);
    EXPECT_NE(registry.Get<sv::EventBus>(), nullptr);
    EXPECT_EQ(registry.Get<sv::GUIHolder>()->Name(), "GUIHolder Portrait");
    EXPECT_EQ(registry.Get<sv::SoundManager>(), &sv::SoundManager::Asset());
    EXPECT_NE(registry.Get<sv::MenuAudioController>(), nullptr);
    EXPECT_NE(registry.Get<sv::AdsController>(), nullptr);
    EXPECT_NE(registry.Get<sv::GameServicesManager>(), nullptr);
    ASSERT_NE(registry.Get<sv::IGameThemeDataLoader>(), nullptr);
    EXPECT_TRUE(registry.Get<sv::IGameThemeDataLoader>()->IsLoaded());

    platform::log::ScopedLogCapture log;
    EXPECT_ANY_THROW(registry.Get<sv::ScoreController>());
    EXPECT_TRUE(log.Contains(Level::Error, "ScoreController not registered with ServiceLocator"));

    // The picked holder's managers run the scene's views and slide modals.
    ASSERT_NE(sv::ViewsManager::Instance(), nullptr);
    EXPECT_EQ(&sv::ViewsManager::Instance()->Object(), &registry.Get<sv::GUIHolder>()->Object());
    ASSERT_NE(sv::SlideModalsManager::Instance(), nullptr);
    EXPECT_EQ(&sv::SlideModalsManager::Instance()->Object(), &registry.Get<sv::GUIHolder>()->Object());
}

TEST(MenuSceneRoot, TheWalletOfTheMenuStoresWhatItSpends) {
    Menu menu;
    auto& bus = *sv::ServiceLocator::Current().Get<sv::EventBus>();
    bus.Invoke(sv::SpendMoneySignal(300));
    EXPECT_EQ(menu.rt.Prefs().GetInt("Money"), 21);
    bus.Invoke(sv::SpendMoneySignal(300));  // more than is left: nothing happens
    EXPECT_EQ(menu.rt.Prefs().GetInt("Money"), 21);
    // The next scene reads the stored balance.
    menu.rt.Runtime().Scenes().LoadScene("MenuScene");
    menu.rt.RunFrames(1);
    EXPECT_EQ(sv::ServiceLocator::Current().Get<sv::MoneyController>()->Money(), 21);
}

}  // namespace
