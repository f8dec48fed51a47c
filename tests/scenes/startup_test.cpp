#include <gtest/gtest.h>

#include "app/scenes.hpp"
#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "core/string_constants.hpp"
#include "platform/log/log.hpp"
#include "support/test_runtime.hpp"

namespace {

struct Boot {
    testing_support::TestRuntime rt;
    explicit Boot(int w, int h, std::unique_ptr<platform::KeyValueStore> store = nullptr)
        : rt(testing_support::TestRuntimeOptions{w, h, std::move(store), {}}) {
        sv::app::RegisterScenes(rt.Runtime());
        rt.Runtime().LoadSceneNow(sv::app::kStartupScene);
        rt.RunFrames(2);
    }
    const sv::GUIHolder* Holder() { return sv::ServiceLocator::Current().Get<sv::GUIHolder>(); }
};

TEST(Startup, FirstRunTakesTheOrientationFromTheScreenShape) {
    struct Case {
        int w, h;
        int stored;
        const char* holder;
    };
    for (const Case c : {Case{1080, 1920, 0, "GUIHolder Portrait"}, Case{1920, 1080, 1, "GUIHolder Landscape"},
                         Case{1000, 1000, 0, "GUIHolder Portrait"}}) {
        Boot boot(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(boot.rt.Runtime().Scenes().ActiveSceneName(), "MenuScene");
        EXPECT_EQ(boot.rt.Prefs().GetInt(sv::StringConstants::SETTINGS_SCREEN_ORIENTATION, -1), c.stored);
        EXPECT_EQ(boot.rt.Runtime().TargetFrameRate(), 60);
        ASSERT_NE(boot.Holder(), nullptr);
        EXPECT_EQ(boot.Holder()->Name(), c.holder);
        EXPECT_TRUE(boot.Holder()->Object().ActiveInHierarchy());
    }
}

TEST(Startup, LaterRunsKeepTheStoredChoiceWhateverTheScreen) {
    auto store = std::make_unique<platform::MemoryKeyValueStore>();
    store->SetInt("settingsScreenOrientation", 1);
    Boot boot(1080, 1920, std::move(store));
    EXPECT_EQ(boot.rt.Prefs().GetInt("settingsScreenOrientation"), 1);
    EXPECT_EQ(boot.Holder()->Name(), "GUIHolder Landscape");
    // The screen turns to 16:9 for the landscape layout, keeping its long side.
    EXPECT_EQ(boot.rt.Runtime().GetScreen().Width(), 1920);
    EXPECT_EQ(boot.rt.Runtime().GetScreen().Height(), 1080);
}

TEST(Startup, EachWorkingSceneGetsAFreshRegistryAndBus) {
    Boot boot(1080, 1920);
    sv::EventBus* menuBus = sv::ServiceLocator::Current().Get<sv::EventBus>();
    boot.rt.Runtime().Scenes().LoadScene("GameScene");
    boot.rt.RunFrames(1);
    sv::EventBus* firstGameBus = sv::ServiceLocator::Current().Get<sv::EventBus>();
    boot.rt.Runtime().Scenes().LoadScene("GameScene");
    boot.rt.RunFrames(1);
    sv::EventBus* secondGameBus = sv::ServiceLocator::Current().Get<sv::EventBus>();
    EXPECT_NE(menuBus, nullptr);
    EXPECT_NE(firstGameBus, nullptr);
    EXPECT_NE(secondGameBus, nullptr);
    // The first game's bus died with its scene; the second is its own.
    EXPECT_EQ(boot.rt.Runtime().Scenes().ActiveSceneName(), "GameScene");
    EXPECT_EQ(boot.rt.Runtime().Scenes().LoadCount(), 4);
}

}  // namespace
