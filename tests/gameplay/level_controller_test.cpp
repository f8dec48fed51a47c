#include "gameplay/level_controller.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "core/signals.hpp"
#include "gameplay_fixture.hpp"
#include "platform/log/log.hpp"

namespace {

using gameplay_test::FakeLevelLoader;
using gameplay_test::Recorder;

struct Level : gameplay_test::Stage {
    Level(std::optional<std::string> hardness, std::optional<int> timed, bool loaded = true) {
        if (hardness) Prefs().SetString("selectedGameHardness_", *hardness);
        if (timed) Prefs().SetInt("settingsTimedGame", *timed);
        loader.loaded = loaded;
        loader.level->SetQuestionsTimer(!timed.value_or(1));  // the record's own flag is overwritten
        sv::ServiceLocator::Current().Register<sv::ILevelLoader>(&loader);
        controller = &World().CreateObject("LevelController").AddComponent<sv::LevelController>();
        controller->Init();
    }

    FakeLevelLoader loader;
    sv::LevelController* controller = nullptr;
    Recorder<sv::SetLevelSignal> levels{bus};
};

TEST(LevelController, PublishesTheLevelByTheStoredChoices) {
    struct Case {
        std::optional<std::string> hardness;
        std::optional<int> timed;
        bool risky;
        bool timer;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, false, true},  // a fresh installation: common and timed
        {"CommonGame", 0, false, false},
        {"RiskyGame", 1, true, true},
        {"RiskyGame", -1, true, true},  // any non-zero value means timed
        {"riskygame", 1, false, true},  // letter case counts
        {"RISKYGAME", 1, false, true},
        {"Hard", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hardness.value_or("(none)") + " / " + (c.timed ? std::to_string(*c.timed) : "(none)"));
        Level level(c.hardness, c.timed);
        EXPECT_EQ(level.levels.Count(), 0u);  // never within Init
        level.rt.RunFrames(1);
        ASSERT_EQ(level.levels.Count(), 1u);
        EXPECT_EQ(level.levels.Last().SelectFireproofSumm, c.risky);
        EXPECT_EQ(level.levels.Last().LevelData, level.loader.level);
        EXPECT_EQ(level.loader.level->QuestionsTimer(), c.timer);
        level.rt.RunFrames(3);
        EXPECT_EQ(level.levels.Count(), 1u);
    }
}

TEST(LevelController, WaitsForTheLevelRecordWithoutLimit) {
    Level level("CommonGame", 1, false);
    level.rt.Advance(120);
    EXPECT_EQ(level.levels.Count(), 0u);
    level.loader.loaded = true;
    level.rt.RunFrames(1);
    EXPECT_EQ(level.levels.Count(), 1u);
}

TEST(LevelController, PlayingAgainPublishesTheSameLevelOnceMore) {
    Level level("RiskyGame", 0);
    level.rt.RunFrames(1);
    // Settings changed while the scene runs count from the next scene.
    level.Prefs().SetString("selectedGameHardness_", "CommonGame");
    level.Prefs().SetInt("settingsTimedGame", 1);
    level.bus.Invoke(sv::GameTryAgainSignal());
    level.bus.Invoke(sv::GameTryAgainSignal());
    ASSERT_EQ(level.levels.Count(), 3u);
    for (const auto& published : level.levels.signals) {
        EXPECT_EQ(published.LevelData, level.loader.level);
        EXPECT_TRUE(published.SelectFireproofSumm);
    }
    EXPECT_FALSE(level.loader.level->QuestionsTimer());
    EXPECT_EQ(level.loader.calls, 1);
}

TEST(LevelController, AFailedSetUpIsLoggedAndPublishesNothing) {
    Level level("CommonGame", 1);
    level.loader.level = nullptr;
    platform::log::ScopedLogCapture log;
    level.rt.RunFrames(2);
    EXPECT_EQ(level.levels.Count(), 0u);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "no level record"));
}

TEST(LevelController, AStoppedSetUpNeverPublishes) {
    Level level("CommonGame", 1);
    level.controller->StopSetUp();
    level.rt.RunFrames(3);
    EXPECT_EQ(level.levels.Count(), 0u);
}

}  // namespace
