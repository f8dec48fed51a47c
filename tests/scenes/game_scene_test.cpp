// The game scene's root: what it registers, and what it does when the
// content it was handed cannot be played.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/scenes.hpp"
#include "app/service_locator_game.hpp"
#include "audio/game_audio_controller.hpp"
#include "audio/sound_manager.hpp"
#include "content/asset_friends_loader.hpp"
#include "content/asset_game_theme_data_loader.hpp"
#include "content/asset_level_loader.hpp"
#include "content/loader.hpp"
#include "content/xml_questions_data_loader.hpp"
#include "core/event_bus.hpp"
#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "core/signals.hpp"
#include "gameplay/game_controller.hpp"
#include "gameplay/game_host.hpp"
#include "gameplay/game_scene_driver.hpp"
#include "gameplay/level_controller.hpp"
#include "gameplay/lifelines_controller.hpp"
#include "gameplay/money_controller.hpp"
#include "gameplay/score_controller.hpp"
#include "gameplay/signal_spawner.hpp"
#include "platform/log/log.hpp"
#include "services/achievement_manager.hpp"
#include "services/ads_controller.hpp"
#include "services/game_services_ids.hpp"
#include "services/game_services_manager.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::log::Level;
using platform::log::ScopedLogCapture;

TEST(GameScene, TheRootRegistersEveryServiceOfTheGameUnderItsKey) {
    gameplay_test::GameSceneDriver game;
    auto& registry = sv::ServiceLocator::Current();
    EXPECT_NE(registry.Get<sv::EventBus>(), nullptr);
    EXPECT_NE(registry.Get<sv::GUIHolder>(), nullptr);
    EXPECT_EQ(registry.Get<sv::SoundManager>(), &sv::SoundManager::Asset());
    EXPECT_NE(registry.Get<sv::GameAudioController>(), nullptr);
    EXPECT_NE(registry.Get<sv::SignalSpawner>(), nullptr);
    EXPECT_NE(registry.Get<sv::GameController>(), nullptr);
    EXPECT_NE(registry.Get<sv::LifelinesController>(), nullptr);
    EXPECT_NE(registry.Get<sv::MoneyController>(), nullptr);
    EXPECT_NE(registry.Get<sv::ScoreController>(), nullptr);
    EXPECT_NE(registry.Get<sv::AdsController>(), nullptr);
    EXPECT_NE(registry.Get<sv::GameServicesManager>(), nullptr);
    EXPECT_NE(registry.Get<sv::AchievementManager>(), nullptr);
    EXPECT_NE(registry.Get<sv::IQuestionsDataLoader>(), nullptr);
    EXPECT_NE(registry.Get<sv::IQuotesDataLoader>(), nullptr);
    EXPECT_NE(registry.Get<sv::ILevelLoader>(), nullptr);
    EXPECT_NE(registry.Get<sv::IFriendsDataLoader>(), nullptr);
    EXPECT_NE(registry.Get<sv::GameHost>(), nullptr);
    EXPECT_NE(registry.Get<sv::IGameThemeDataLoader>(), nullptr);

    // Found only under the key it was filed under; the level controller is
    // initialised but not registered.
    ScopedLogCapture log;
    EXPECT_ANY_THROW(registry.Get<sv::XMLQuestionsDataLoader>());
    EXPECT_TRUE(log.Contains(Level::Error, "XMLQuestionsDataLoader not registered with ServiceLocator"));
    EXPECT_ANY_THROW(registry.Get<sv::LevelController>());
    EXPECT_TRUE(log.Contains(Level::Error, "LevelController not registered with ServiceLocator"));
}

TEST(GameScene, TheWalletReadsTheStoredBalanceAndTheLevelIsTheShippedOne) {
    gameplay_test::GameSceneOptions options;
    options.money = 1234;
    options.timed.reset();  // nothing stored: a timed game
    gameplay_test::GameSceneDriver game(options);
    EXPECT_EQ(sv::ServiceLocator::Current().Get<sv::MoneyController>()->Money(), 1234);
    ASSERT_EQ(game.heard->level.Count(), 1u);
    const auto& level = *game.heard->level.Last().LevelData;
    EXPECT_EQ(level.QuestionsAmount(), 15);
    EXPECT_EQ(level.StandardFireproofMoneyAmounts(), (std::vector<int>{5, 10}));
    EXPECT_TRUE(level.QuestionsTimer());
    EXPECT_TRUE(game.Spawner().isQuestionTimerRunning);
}

TEST(GameScene, AnUntimedGameIsPlayedWithoutACountdown) {
    gameplay_test::GameSceneOptions options;
    options.timed = false;
    gameplay_test::GameSceneDriver game(options);
    EXPECT_FALSE(game.heard->level.Last().LevelData->QuestionsTimer());
    game.Advance(60);
    EXPECT_EQ(game.heard->ticks.Count(), 0u);
    game.ClimbTo(15);
    game.AnswerRight();
    ASSERT_EQ(game.heard->won.Count(), 1u);
    EXPECT_FALSE(game.heard->won.Last().IsTimer);
    EXPECT_FALSE(game.Achievement(sv::GameServicesIds::achievement_sorvel_vantor).unlocked);
    EXPECT_EQ(game.StoredMoney(), 1000000);
}

// A scene that is expected to give up and go back to the menu.
struct LeavingScene {
    explicit LeavingScene(const std::string& collection, std::filesystem::path dataDir = {})
        : rt(testing_support::TestRuntimeOptions{1080, 1920, nullptr, std::move(dataDir)}) {
        rt.Prefs().SetString("selectedGameCollection_", collection);
        rt.Prefs().SetInt("focusedGameCollection_", 1);
        rt.Prefs().SetInt("gameCollectionTrying_1", 5);
        sv::app::RegisterScenes(rt.Runtime());
        rt.Runtime().LoadSceneNow("GameScene");
        bus = sv::ServiceLocator::Current().Get<sv::EventBus>();
        bus->Subscribe<sv::SetLevelSignal>(this, &LeavingScene::OnLevel, 0);
        bus->Subscribe<sv::ShowQuestionSignal>(this, &LeavingScene::OnQuestion, 0);
        rt.RunFrames(1);
        if (Scene() == "GameScene") {
            bus->Unsubscribe<sv::SetLevelSignal>(this, &LeavingScene::OnLevel);
            bus->Unsubscribe<sv::ShowQuestionSignal>(this, &LeavingScene::OnQuestion);
        }
        rt.RunFrames(2);
    }
    void OnLevel(const sv::SetLevelSignal&) { ++levels; }
    void OnQuestion(const sv::ShowQuestionSignal&) { ++questions; }
    const std::string& Scene() { return rt.Runtime().Scenes().ActiveSceneName(); }
    int Trials() { return rt.Prefs().GetInt("gameCollectionTrying_1", -100); }

    ScopedLogCapture log;
    testing_support::ScopedFakeAdsSdk ads;
    testing_support::TestRuntime rt;
    sv::EventBus* bus = nullptr;
    int levels = 0;
    int questions = 0;
};

TEST(GameScene, ACollectionNameThatIsNotPlainIsRefusedAndTheMenuComesBack) {
    for (const std::string name :
         {"", "../vantor", "vantor/../../etc", "1vantor", "van tor", "<vantor>", "история", "-vantor", "vantor\n"}) {
        SCOPED_TRACE("«" + name + "»");
        LeavingScene scene(name);
        EXPECT_EQ(scene.Scene(), "MenuScene");
        EXPECT_EQ(scene.levels, 0);
        EXPECT_EQ(scene.questions, 0);
        EXPECT_EQ(scene.Trials(), 5);  // no game, no trial used
        EXPECT_TRUE(scene.log.Contains(Level::Error, "selectedGameCollection_"));
        EXPECT_TRUE(scene.log.Contains(Level::Error, "back to the menu"));
    }
}

TEST(GameScene, ACollectionWithoutBanksGoesBackToTheMenuWithoutUsingATrial) {
    LeavingScene scene("nosuchcollection");
    EXPECT_EQ(scene.Scene(), "MenuScene");
    EXPECT_EQ(scene.questions, 0);
    EXPECT_EQ(scene.Trials(), 5);
    EXPECT_TRUE(scene.log.Contains(Level::Error, "questions/nosuchcollection/q1"));
}

TEST(GameScene, BrokenRecordsAreNamedAndTheMenuComesBack) {
    // The friends' record there has an empty phrase list and the catalogue
    // skips an id.
    LeavingScene scene("tiny", std::filesystem::path(SV_FIXTURES_DIR) / "banks" / "data");
    EXPECT_EQ(scene.Scene(), "MenuScene");
    EXPECT_EQ(scene.levels, 0);
    EXPECT_EQ(scene.Trials(), 5);
    EXPECT_TRUE(scene.log.Contains(Level::Error, "friends.json"));
    EXPECT_TRUE(scene.log.Contains(Level::Error, "helpBefore"));
    EXPECT_TRUE(scene.log.Contains(Level::Error, "collections.json"));
}

TEST(GameScene, AContentLoaderMissingFromTheSceneIsSaidAndTheMenuComesBack) {
    // A scene put together without one of its loaders.
    using Unset = void (*)(sv::ServiceLocator_Game&);
    const std::pair<const char*, Unset> missing[] = {
        {"level", [](sv::ServiceLocator_Game& root) { root._assetLevelLoader = nullptr; }},
        {"friends", [](sv::ServiceLocator_Game& root) { root._assetFriendsLoader = nullptr; }},
        {"catalogue", [](sv::ServiceLocator_Game& root) { root.assetGameThemeDataLoader = nullptr; }},
    };
    for (const auto& [what, unset] : missing) {
        SCOPED_TRACE(what);
        ScopedLogCapture log;
        testing_support::ScopedFakeAdsSdk ads;
        testing_support::TestRuntime rt;
        rt.Prefs().SetString("selectedGameCollection_", "vantor");
        sv::app::RegisterScenes(rt.Runtime());
        auto& scenes = rt.Runtime().Scenes();
        scenes.RegisterScene("GameScene",
                             [build = scenes.BuilderOf("GameScene"), unset = unset](platform::World& world) {
                                 build(world);
                                 unset(*world.FindObjectOfType<sv::ServiceLocator_Game>());
                             });
        rt.Runtime().LoadSceneNow("GameScene");
        rt.RunFrames(2);
        EXPECT_EQ(scenes.ActiveSceneName(), "MenuScene");
        EXPECT_TRUE(log.Contains(Level::Error, "a content loader is missing from the scene"));
        EXPECT_TRUE(log.Contains(Level::Error, "back to the menu"));
    }
}

}  // namespace
