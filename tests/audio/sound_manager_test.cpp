// The sound manager over the null output on the virtual clock: its three
// kinds of playback, the sound switch and the guarded calls, the maps of
// weak handles across a scene change, group control, the mixer snapshots and
// the sound record it is made from.

#include <gtest/gtest.h>

#include <map>

#include "audio/audio_entity.hpp"
#include "audio/sound_fixture.hpp"
#include "core/signals_menu.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

namespace {

using audio_test::SoundStage;
using sv::SoundGroups;

constexpr std::string_view kTheme = SoundGroups::MENU_THEME;
constexpr std::string_view kTimed = SoundGroups::QUESTION_TIMER;
constexpr std::string_view kUntimed = SoundGroups::QUESTION_NO_TIMER;
constexpr std::string_view kChat = SoundGroups::FRIEND_CHAT;
constexpr std::string_view kRight = SoundGroups::ANSWER_RIGHT;

class SoundManagerTest : public SoundStage {
protected:
    sv::SoundManager& Started(bool soundOn = true) {
        SetSoundSwitch(soundOn);
        sv::SoundManager& manager = MakeSoundManager();
        manager.Init();
        return manager;
    }
    // Loads a fresh scene: what belonged to the old one goes.
    void ChangeScene() {
        engine.Runtime().Scenes().RegisterScene("Next", [](platform::World&) {});
        engine.Runtime().Scenes().LoadSceneNow("Next");
    }
};

// --- the sound switch and the guarded calls ----------------------------------

TEST_F(SoundManagerTest, SwitchReadFromTheSettingsAtInitDefaultsToOn) {
    sv::SoundManager& manager = MakeSoundManager();
    manager.Init();
    EXPECT_TRUE(manager.SoundEnabled());
    manager.Dispose();
    SetSoundSwitch(false);
    manager.Init();
    EXPECT_FALSE(manager.SoundEnabled());
}

TEST_F(SoundManagerTest, GuardedCallsPlayNothingWhileTheSwitchIsOffUnguardedOnesPlay) {
    sv::SoundManager& manager = Started(false);
    manager.PlayOneShot(kRight);
    manager.PLayOnce(kTimed, true);
    manager.PlayLooping(kUntimed);
    manager.ContinueLooping(kTheme);  // starts through the guarded call: nothing
    EXPECT_TRUE(Output().Started().empty());
    EXPECT_TRUE(manager.savedOneShotGroups.empty());
    EXPECT_TRUE(manager.loopingGroups.empty());

    EXPECT_NE(manager.PlayOneShotAudio(kRight), nullptr);
    EXPECT_NE(manager.PlayOnceAudio(kTimed, true), nullptr);
    EXPECT_NE(manager.PlayLoopingAudio(kUntimed), nullptr);
    EXPECT_EQ(Playing(kRight), 1);
    EXPECT_EQ(Playing(kTimed), 1);
    EXPECT_EQ(Playing(kUntimed), 1);
}

TEST_F(SoundManagerTest, GuardedCallsPlayWhileTheSwitchIsOn) {
    sv::SoundManager& manager = Started(true);
    manager.PlayOneShot(kRight);
    manager.PLayOnce(kTimed, true);
    manager.PlayLooping(kUntimed);
    EXPECT_EQ(Playing(kRight), 1);
    EXPECT_EQ(Playing(kTimed), 1);
    EXPECT_EQ(Playing(kUntimed), 1);
}

TEST_F(SoundManagerTest, SwitchingOffPausesEveryLoopAndSwitchingOnResumesNone) {
    sv::SoundManager& manager = Started(true);
    manager.PlayLooping(kTheme);
    manager.PlayLooping(kUntimed);
    manager.PLayOnce(kTimed, true);
    engine.Advance(1.0);

    bus.Invoke(sv::AudioSettingsChangedSignal(false));
    EXPECT_FALSE(manager.SoundEnabled());
    EXPECT_EQ(Paused(kTheme), 1);
    EXPECT_EQ(Paused(kUntimed), 1);
    EXPECT_EQ(Playing(kTimed), 1) << "only loops are paused by the switch";

    bus.Invoke(sv::AudioSettingsChangedSignal(true));
    EXPECT_TRUE(manager.SoundEnabled());
    EXPECT_EQ(Paused(kTheme), 1);
    EXPECT_EQ(Paused(kUntimed), 1);
    // The guarded calls work again.
    manager.PlayOneShot(kRight);
    EXPECT_EQ(Playing(kRight), 1);
}

TEST_F(SoundManagerTest, DisposeUnsubscribesFromTheScenesBus) {
    sv::SoundManager& manager = Started(true);
    manager.PlayLooping(kTheme);
    manager.Dispose();
    bus.Invoke(sv::AudioSettingsChangedSignal(false));
    EXPECT_TRUE(manager.SoundEnabled());
    EXPECT_EQ(Playing(kTheme), 1) << "Dispose stops nothing and hears nothing more";
}

// --- once-played sounds ------------------------------------------------------

TEST_F(SoundManagerTest, OncePlayedSoundIsNamedAfterItsClipAndStaysWhenItEnds) {
    sv::SoundManager& manager = Started();
    platform::AudioSource* source = manager.PlayOnceAudio(kRight, false);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Object().Name(), "AudioOneShot: " + std::string(kRight));
    EXPECT_FALSE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_TRUE(manager.savedOneShotGroups.empty()) << "not saved unless asked";
    engine.Advance(audio_test::kCueSeconds + 1.0);
    EXPECT_EQ(Playing(kRight), 0);
    EXPECT_EQ(ObjectsNamed("AudioOneShot: " + std::string(kRight)), 1);
}

TEST_F(SoundManagerTest, SavingTwiceLeavesOneSoundOfTheGroup) {
    sv::SoundManager& manager = Started();
    manager.PLayOnce(kTimed, true);
    platform::AudioSource* first = manager.savedOneShotGroups.at(std::string(kTimed)).Get();
    engine.Advance(2.0);
    manager.PLayOnce(kTimed, true);
    platform::AudioSource* second = manager.savedOneShotGroups.at(std::string(kTimed)).Get();
    EXPECT_NE(first, second);
    EXPECT_EQ(Held(kTimed), 1);
    EXPECT_NEAR(Position(kTimed), 0.0, 1e-6) << "the new copy starts from the top";
    engine.RunFrames(1);
    EXPECT_EQ(ObjectsNamed("AudioOneShot: " + std::string(kTimed)), 1);
    EXPECT_EQ(manager.savedOneShotGroups.size(), 1u);
}

TEST_F(SoundManagerTest, SavedSoundPausesContinuesFromThePauseAndStops) {
    sv::SoundManager& manager = Started();
    manager.PLayOnce(kTimed, true);
    engine.Advance(4.0);
    manager.PauseOnce(kTimed);
    EXPECT_EQ(Paused(kTimed), 1);
    engine.Advance(10.0);

    platform::log::ScopedLogCapture log;
    manager.ContinueOnce(kTimed);
    EXPECT_EQ(Playing(kTimed), 1);
    EXPECT_NEAR(Position(kTimed), 4.0, 1e-6);
    engine.Advance(1.0);
    EXPECT_NEAR(Position(kTimed), 5.0, 1e-6);

    manager.StopOnce(kTimed);
    EXPECT_EQ(Held(kTimed), 0) << "silent at once";
    EXPECT_FALSE(manager.savedOneShotGroups.contains(kTimed));
    engine.RunFrames(1);
    EXPECT_EQ(ObjectsNamed("AudioOneShot: " + std::string(kTimed)), 0);
}

TEST_F(SoundManagerTest, UnsavedSoundIsOutOfReachOfGroupControl) {
    sv::SoundManager& manager = Started();
    manager.PLayOnce(kChat, false);
    manager.PauseOnce(kChat);
    manager.StopOnce(kChat);
    EXPECT_EQ(Playing(kChat), 1);
}

// --- loops -------------------------------------------------------------------

TEST_F(SoundManagerTest, LoopIsNamedAfterItsClipAndOnePerGroupRestartedByPlayingAgain) {
    sv::SoundManager& manager = Started();
    platform::AudioSource* first = manager.PlayLoopingAudio(kUntimed);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "AudioLooping: " + std::string(kUntimed));
    EXPECT_TRUE(first->Loop());
    engine.Advance(audio_test::kUntimedLoopSeconds * 2 + 3.0);
    EXPECT_EQ(Playing(kUntimed), 1) << "a loop never ends by itself";
    EXPECT_NEAR(Position(kUntimed), 3.0, 1e-6);

    manager.PlayLooping(kUntimed);
    EXPECT_EQ(Held(kUntimed), 1);
    EXPECT_NEAR(Position(kUntimed), 0.0, 1e-6);
    EXPECT_NE(manager.loopingGroups.at(std::string(kUntimed)).Get(), first);
    engine.RunFrames(1);
    EXPECT_EQ(ObjectsNamed("AudioLooping: " + std::string(kUntimed)), 1);
}

TEST_F(SoundManagerTest, ContinueLoopingResumesAPausedLoopWhereItWas) {
    sv::SoundManager& manager = Started();
    manager.PlayLooping(kTheme);
    manager.PlayLooping(kUntimed);
    engine.Advance(2.5);
    manager.PauseLooping();
    EXPECT_EQ(Paused(kTheme), 1);
    EXPECT_EQ(Paused(kUntimed), 1);
    engine.Advance(5.0);

    manager.ContinueLooping(kTheme);
    EXPECT_EQ(Playing(kTheme), 1);
    EXPECT_EQ(Paused(kUntimed), 1) << "only the named group goes on";
    EXPECT_NEAR(Position(kTheme), 2.5, 1e-6);
    EXPECT_EQ(Output().Started().size(), 2u) << "resumed, not started again";
}

TEST_F(SoundManagerTest, ContinueLoopingOfANeverStartedGroupStartsItWhenSoundIsOn) {
    sv::SoundManager& manager = Started(true);
    manager.ContinueLooping(kTheme);
    EXPECT_EQ(Playing(kTheme), 1);
    EXPECT_TRUE(manager.loopingGroups.contains(kTheme));
}

TEST_F(SoundManagerTest, ContinueLoopingResumesEvenWhileSoundIsOff) {
    // Control by group acts whatever the switch says; only starting is guarded.
    sv::SoundManager& manager = Started(true);
    manager.PlayLooping(kTheme);
    bus.Invoke(sv::AudioSettingsChangedSignal(false));
    manager.ContinueLooping(kTheme);
    EXPECT_EQ(Playing(kTheme), 1);
}

TEST_F(SoundManagerTest, StopLoopingRemovesTheGroup) {
    sv::SoundManager& manager = Started();
    manager.PlayLooping(kTheme);
    manager.StopLooping(kTheme);
    EXPECT_EQ(Held(kTheme), 0);
    EXPECT_FALSE(manager.loopingGroups.contains(kTheme));
    engine.RunFrames(1);
    EXPECT_EQ(ObjectsNamed("AudioLooping: " + std::string(kTheme)), 0);
}

TEST_F(SoundManagerTest, ControlOfGroupsWithNothingSavedOrLoopingDoesNothing) {
    sv::SoundManager& manager = Started(false);  // the music never started
    platform::log::ScopedLogCapture log;
    manager.PauseOnce(kTimed);
    manager.ContinueOnce(kTimed);
    manager.StopOnce(kTimed);
    manager.PauseLooping();
    manager.StopLooping(kUntimed);
    manager.StopOnce("no_such_group");
    EXPECT_TRUE(Output().Started().empty());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(manager.savedOneShotGroups.empty());
    EXPECT_TRUE(manager.loopingGroups.empty());
}

// --- one-shots ---------------------------------------------------------------

TEST_F(SoundManagerTest, OneShotRemovesItselfOnceItsClipIsOver) {
    sv::SoundManager& manager = Started();
    platform::AudioSource* source = manager.PlayOneShotAudio(kRight);
    ASSERT_NE(source, nullptr);
    const std::string name = "AudioOneShot: " + std::string(kRight);
    EXPECT_EQ(source->Object().Name(), name);
    EXPECT_NE(source->Object().GetComponent<sv::AudioEntity>(), nullptr);
    EXPECT_TRUE(manager.savedOneShotGroups.empty());
    EXPECT_TRUE(manager.loopingGroups.empty());

    engine.Advance(audio_test::kCueSeconds - 0.1);
    EXPECT_EQ(ObjectsNamed(name), 1);
    EXPECT_EQ(Playing(kRight), 1);
    engine.Advance(0.2);
    EXPECT_EQ(ObjectsNamed(name), 0);
    EXPECT_EQ(Playing(kRight), 0);
}

TEST_F(SoundManagerTest, OneShotStartedJustBeforeASceneChangeIsHeardToItsEnd) {
    sv::SoundManager& manager = Started();
    manager.PlayOneShot(kRight);
    manager.PLayOnce(kTimed, true);
    manager.PlayLooping(kUntimed);
    engine.Advance(0.5);
    ChangeScene();

    EXPECT_EQ(Playing(kRight), 1);
    EXPECT_EQ(Held(kTimed), 0) << "once-played and looping sounds belong to their scene";
    EXPECT_EQ(Held(kUntimed), 0);
    engine.Advance(0.5);
    EXPECT_NEAR(Position(kRight), 1.0, 1e-6);
    engine.Advance(0.6);
    EXPECT_EQ(Playing(kRight), 0);
    EXPECT_EQ(ObjectsNamed("AudioOneShot: " + std::string(kRight)), 0);
}

TEST_F(SoundManagerTest, OneShotPlacedAtAPointOrUnderAParent) {
    sv::SoundManager& manager = Started();
    platform::AudioSource* atPoint = manager.PlayOneShotAudio(kRight, platform::Vec2{12.0f, -4.0f});
    ASSERT_NE(atPoint, nullptr);
    EXPECT_EQ(atPoint->Object().Transform().localPosition.x, 12.0f);
    EXPECT_EQ(atPoint->Object().Transform().localPosition.y, -4.0f);

    auto& panel = engine.World().CreateObject("Panel");
    platform::AudioSource* child = manager.PlayOneShotAudio(SoundGroups::WHOOSH_GAME_COLLECTIONS, panel);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Object().Parent(), &panel);
    EXPECT_EQ(child->Object().Transform().localPosition.x, 0.0f);

    platform::AudioSource* loop = manager.PlayLoopingAudio(kTheme, panel);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->Object().Parent(), &panel);
    engine.Advance(audio_test::kCueSeconds + 0.1);
    EXPECT_EQ(panel.Children().size(), 1u) << "the one-shot went, the loop stays";
}

// --- groups ------------------------------------------------------------------

TEST_F(SoundManagerTest, UnknownGroupPlaysNothingAndReturnsNothing) {
    sv::SoundManager& manager = Started();
    EXPECT_EQ(manager.PlayOneShotAudio("sfx_Answer_Right"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(manager.PlayOnceAudio("nothing", true), nullptr);
    EXPECT_EQ(manager.PlayLoopingAudio("nothing"), nullptr);
    manager.PlayOneShot("nothing");
    EXPECT_TRUE(Output().Started().empty());
    EXPECT_TRUE(manager.savedOneShotGroups.empty());
    EXPECT_TRUE(manager.loopingGroups.empty());
}

TEST_F(SoundManagerTest, FirstGroupOfANameWinsAndItsVolumeAndMixerApply) {
    sv::SoundManager& manager = Started();
    sv::SoundList shadow = manager.clipGroups.front();
    shadow.volume = 0.1f;
    manager.clipGroups.push_back(shadow);
    platform::AudioSource* source = manager.PlayLoopingAudio(manager.clipGroups.front().id);
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
    ASSERT_NE(source->OutputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->OutputAudioMixerGroup()->Name(), "Music");
    EXPECT_NEAR(Output().Voices().front().volume, 0.8 * 0.5, 1e-6);
}

TEST_F(SoundManagerTest, ClipIsDrawnAtRandomFromTheGroup) {
    sv::SoundManager& manager = Started();
    platform::EngineRandom::Seed(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 300; ++i) {
        platform::AudioSource* source = manager.PlayOneShotAudio(audio_test::kDrawnGroup);
        ASSERT_NE(source, nullptr);
        ++drawn[source->Clip()->Name()];
    }
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [clip, count] : drawn) EXPECT_GT(count, 60) << clip;
}

// --- weak handles across a scene change ---------------------------------------

TEST_F(SoundManagerTest, EntriesWhoseSoundWentWithItsSceneHoldNothing) {
    sv::SoundManager& manager = Started();
    manager.PLayOnce(kTimed, true);
    manager.PlayLooping(kUntimed);
    manager.PlayLooping(kTheme);
    ChangeScene();
    ASSERT_TRUE(manager.savedOneShotGroups.contains(kTimed));
    EXPECT_FALSE(manager.savedOneShotGroups.at(std::string(kTimed)).Alive());
    EXPECT_FALSE(manager.loopingGroups.at(std::string(kUntimed)).Alive());

    manager.PauseOnce(kTimed);
    manager.ContinueOnce(kTimed);
    manager.PauseLooping();
    bus.Invoke(sv::AudioSettingsChangedSignal(false));
    bus.Invoke(sv::AudioSettingsChangedSignal(true));
    EXPECT_TRUE(Output().Voices().empty());

    // Saving anew replaces the dead entry; stopping removes one.
    manager.PLayOnce(kTimed, true);
    EXPECT_EQ(Playing(kTimed), 1);
    EXPECT_TRUE(manager.savedOneShotGroups.at(std::string(kTimed)).Alive());
    manager.StopLooping(kUntimed);
    EXPECT_FALSE(manager.loopingGroups.contains(kUntimed));

    // A loop whose sound is gone has nothing to resume: it starts afresh.
    manager.ContinueLooping(kTheme);
    EXPECT_EQ(Playing(kTheme), 1);
    EXPECT_NEAR(Position(kTheme), 0.0, 1e-6);
}

// --- snapshots ---------------------------------------------------------------

TEST_F(SoundManagerTest, ChangeCurrentSnapshotFadesToTheFirstSnapshotOfThatKind) {
    sv::SoundManager& manager = Started();
    manager.PlayLooping(kTheme);
    manager.PlayLooping(SoundGroups::ANSWER_SUSPENSE);  // an Effects group, left as authored
    manager.ChangeCurrentSnapshot(sv::AvailableMixerSnapshots::InDialog, 1.0f);
    engine.Advance(0.5);
    EXPECT_NEAR(manager.Mixer().FindGroup("Music")->Volume(), 0.3, 0.02);
    engine.Advance(0.6);
    EXPECT_NEAR(manager.Mixer().FindGroup("Music")->Volume(), 0.1, 1e-6);
    for (const auto& v : Output().Voices()) {
        const double expected = v.clip == kTheme ? 0.8 * 0.1 : 0.6 * 1.0;
        EXPECT_NEAR(v.volume, expected, 1e-6) << v.clip;
    }

    manager.ChangeCurrentSnapshot(sv::AvailableMixerSnapshots::Normal, 0.0f);
    EXPECT_NEAR(manager.Mixer().FindGroup("Music")->Volume(), 0.5, 1e-6);
}

// --- the record and the run's sound manager ----------------------------------

TEST_F(SoundManagerTest, ConfigureLoadsEveryClipOfTheRecordWithItsLength) {
    sv::SoundManager& manager = MakeSoundManager();
    ASSERT_EQ(manager.clipGroups.size(), SoundGroups::ALL.size());
    for (const sv::SoundList& group : manager.clipGroups) {
        SCOPED_TRACE(group.id);
        ASSERT_FALSE(group.clips.empty());
        ASSERT_NE(group.mixer, nullptr);
        for (const auto& clip : group.clips) {
            EXPECT_FALSE(clip->IsSilent());
            EXPECT_NEAR(clip->Length(), group.id == audio_test::kDrawnGroup ? 0.5 : audio_test::LengthOf(group.id),
                        1e-9);
        }
    }
    EXPECT_EQ(manager._audioMixerSnapshots.size(), 3u);
}

TEST_F(SoundManagerTest, MissingClipIsOneLogLineNamingItThenSilence) {
    std::filesystem::remove(files.Path() / "sfx" / (std::string(kRight) + ".wav"));
    platform::log::ScopedLogCapture log;
    sv::SoundManager& manager = Started();
    ASSERT_EQ(log.Count(platform::log::Level::Error), 1);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, std::string(kRight) + ".wav"));

    for (int i = 0; i < 3; ++i) manager.PlayOneShot(kRight);
    manager.PLayOnce(kRight, true);
    manager.PlayLooping(kRight);
    EXPECT_EQ(Playing(kRight), 0);
    engine.RunFrames(2);  // the silent one-shots remove themselves at once
    EXPECT_EQ(ObjectsNamed("AudioOneShot: " + std::string(kRight)), 1) << "only the once-played one stays";
    EXPECT_EQ(log.Count(platform::log::Level::Error), 1) << "no further lines per playback";
}

TEST_F(SoundManagerTest, RunsSoundManagerIsMadeOnceFromTheShippedRecordAndSurvivesScenes) {
    platform::log::ScopedLogCapture log;
    sv::SoundManager& manager = sv::SoundManager::Asset();
    EXPECT_EQ(&sv::SoundManager::Asset(), &manager);
    EXPECT_EQ(manager.Object().Parent(), &engine.World().PersistentRoot());
    EXPECT_EQ(manager.clipGroups.size(), SoundGroups::ALL.size());
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    manager.loopingGroups.emplace("marker", nullptr);
    ChangeScene();
    EXPECT_EQ(&sv::SoundManager::Asset(), &manager);
    EXPECT_TRUE(manager.loopingGroups.contains("marker")) << "the maps are not cleared between scenes";
}

TEST_F(SoundManagerTest, RunsSoundManagerWithoutARecordPlaysOnSilently) {
    testing_support::TempDir emptyData;
    testing_support::TestRuntimeOptions options;
    options.dataDir = emptyData.Path();
    testing_support::TestRuntime bare(std::move(options));
    platform::log::ScopedLogCapture log;
    sv::SoundManager& manager = sv::SoundManager::Asset();
    EXPECT_TRUE(manager.clipGroups.empty());
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "records/sounds"));
    EXPECT_EQ(manager.PlayOneShotAudio(kRight), nullptr);
}

}  // namespace
