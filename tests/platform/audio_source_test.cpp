// Sources on scene objects over the null output, on the virtual clock: what
// plays, where in the clip it is, what a pause keeps, what a destroyed object
// leaves behind, how a missing file is reported, and how mixer volumes and a
// snapshot fading reach what is heard.

#include <gtest/gtest.h>

#include "audio/wav_fixture.hpp"
#include "platform/audio/audio_mixer.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/null/null_audio_output.hpp"
#include "platform/log/log.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::AudioSource;
using platform::NullAudioOutput;
using platform::VoiceState;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        audio_test::WriteSilentWav(_files.Path() / "two.wav", 2.0);
        audio_test::WriteSilentWav(_files.Path() / "half.wav", 0.5);
    }

    NullAudioOutput& Output() { return static_cast<NullAudioOutput&>(_scoped.Get()); }
    std::shared_ptr<const platform::AudioClip> Clip(const std::string& name) {
        return Output().LoadClip(_files.Path() / name);
    }
    AudioSource& MakeSource(const std::string& clip, const std::string& name = "source") {
        auto& source = _engine.World().CreateObject(name).AddComponent<AudioSource>();
        source.SetClip(Clip(clip));
        return source;
    }
    // The one voice of the clip that is playing or paused.
    NullAudioOutput::Voice VoiceOf(const std::string& clip) {
        for (const auto& v : Output().Voices()) {
            if (v.clip == clip) return v;
        }
        ADD_FAILURE() << "no voice of " << clip;
        return {};
    }

    // The output outlives the engine, whose objects stop their sounds as they go.
    platform::ScopedAudioOutput _scoped{std::make_unique<NullAudioOutput>()};
    testing_support::TempDir _files;
    testing_support::TestRuntime _engine;
};

TEST_F(AudioSourceTest, ClipLengthIsReadFromTheFileAndItsNameIsTheStem) {
    const auto clip = Clip("two.wav");
    EXPECT_EQ(clip->Name(), "two");
    EXPECT_NEAR(clip->Length(), 2.0, 1e-9);
    EXPECT_FALSE(clip->IsSilent());
    // Decoded once: the same file gives the same clip.
    EXPECT_EQ(Clip("two.wav").get(), clip.get());
}

TEST_F(AudioSourceTest, MissingClipIsOneLogLineAndSilence) {
    platform::log::ScopedLogCapture log;
    auto& source = MakeSource("nowhere.wav");
    source.Play();
    source.PlayOneShot(Clip("nowhere.wav"));
    Clip("nowhere.wav");
    EXPECT_TRUE(source.Clip()->IsSilent());
    EXPECT_EQ(source.Clip()->Length(), 0.0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Output().Voices().empty());
    ASSERT_EQ(log.Count(platform::log::Level::Error), 1);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "nowhere.wav"));
    _engine.Advance(1.0);  // and nothing goes wrong later
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndResumeGoesOnFromIt) {
    auto& source = MakeSource("two.wav");
    source.Play();
    _engine.Advance(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(VoiceOf("two").position, 0.5, 1e-6);

    source.Pause();
    _engine.Advance(3.0);  // longer than the clip: a paused clip does not run out
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(VoiceOf("two").position, 0.5, 1e-6);

    source.UnPause();
    _engine.Advance(1.0);
    EXPECT_NEAR(VoiceOf("two").position, 1.5, 1e-6);
    _engine.Advance(0.6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.IsPaused());
    EXPECT_TRUE(Output().Voices().empty());
}

TEST_F(AudioSourceTest, LoopWrapsAroundAndNeverEnds) {
    auto& source = MakeSource("half.wav");
    source.SetLoop(true);
    source.Play();
    _engine.Advance(1.25);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(VoiceOf("half").position, 0.25, 1e-6);
    EXPECT_TRUE(VoiceOf("half").loop);
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndSetClipStopsTheOldOne) {
    auto& source = MakeSource("two.wav");
    source.Play();
    _engine.Advance(1.0);
    source.Play();
    ASSERT_EQ(Output().Voices().size(), 1u);
    EXPECT_NEAR(VoiceOf("two").position, 0.0, 1e-6);

    source.SetClip(Clip("half.wav"));
    EXPECT_TRUE(Output().Voices().empty());
    source.Play();
    EXPECT_EQ(Output().CountPlaying("half"), 1);
}

TEST_F(AudioSourceTest, OneShotsLayerOnTopAndAreReachedByPauseAndStop) {
    auto& source = MakeSource("two.wav");
    source.Play();
    source.PlayOneShot(Clip("half.wav"));
    source.PlayOneShot(Clip("half.wav"));
    EXPECT_EQ(Output().CountPlaying("two"), 1);
    EXPECT_EQ(Output().CountPlaying("half"), 2);

    source.Pause();
    EXPECT_EQ(Output().CountPlaying("half"), 0);
    EXPECT_TRUE(source.IsPaused());
    source.UnPause();
    EXPECT_EQ(Output().CountPlaying("half"), 2);
    source.Stop();
    EXPECT_TRUE(Output().Voices().empty());
}

TEST_F(AudioSourceTest, DestroyingTheObjectSilencesItsSound) {
    auto& source = MakeSource("two.wav");
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Clip("half.wav"));
    platform::SceneObject::Destroy(source.Object());
    _engine.RunFrames(1);
    EXPECT_TRUE(Output().Voices().empty());
}

TEST_F(AudioSourceTest, VolumeIsTheSourcesTimesItsGroupsAndParents) {
    platform::AudioMixer mixer;
    mixer.AddGroup("Master", 0.5f);
    auto music = mixer.AddGroup("Music", 0.8f, "Master");
    auto& source = MakeSource("two.wav");
    source.SetVolume(0.5f);
    source.SetOutputAudioMixerGroup(music);
    source.Play();
    source.PlayOneShot(Clip("half.wav"), 0.5f);
    EXPECT_NEAR(VoiceOf("two").volume, 0.5 * 0.8 * 0.5, 1e-6);
    EXPECT_NEAR(VoiceOf("half").volume, 0.5 * 0.5 * 0.8 * 0.5, 1e-6);

    // A change of the group's volume reaches the playing sound on the next frame.
    mixer.FindGroup("Master")->SetVolume(1.0f);
    _engine.RunFrames(1);
    EXPECT_NEAR(VoiceOf("two").volume, 0.5 * 0.8, 1e-6);
    source.SetVolume(2.0f);  // volumes stay within 0..1
    EXPECT_NEAR(source.Volume(), 1.0, 1e-6);
}

TEST_F(AudioSourceTest, SnapshotTransitionFadesWhatIsHeardOnTheVirtualClock) {
    platform::AudioMixer mixer;  // on the engine's clock
    mixer.AddGroup("Master", 1.0f);
    auto music = mixer.AddGroup("Music", 1.0f, "Master");
    mixer.AddGroup("Effects", 0.6f, "Master");
    const auto dialog = mixer.AddSnapshot(platform::AudioMixerSnapshot("InDialog", {{"Music", 0.2f}, {"Effects", 1.0f}}));
    const auto normal = mixer.AddSnapshot(platform::AudioMixerSnapshot("Normal", {}));
    auto& source = MakeSource("two.wav");
    source.SetLoop(true);
    source.SetOutputAudioMixerGroup(music);
    source.Play();

    mixer.TransitionTo(*dialog, 1.0);
    _engine.Advance(0.5);
    EXPECT_NEAR(music->Volume(), 0.6, 0.02);
    EXPECT_NEAR(VoiceOf("two").volume, music->EffectiveVolume(), 1e-6);
    _engine.Advance(0.6);
    EXPECT_NEAR(music->Volume(), 0.2, 1e-6);
    EXPECT_NEAR(mixer.FindGroup("Effects")->Volume(), 1.0, 1e-6);
    EXPECT_NEAR(VoiceOf("two").volume, 0.2, 1e-6);

    // Back to the snapshot that names nothing: every group to its authored
    // volume, a fade started from where it is.
    mixer.TransitionTo(*normal, 2.0);
    _engine.Advance(1.0);
    EXPECT_NEAR(music->Volume(), 0.6, 0.02);
    EXPECT_NEAR(mixer.FindGroup("Effects")->Volume(), 0.8, 0.02);
    _engine.Advance(1.1);
    EXPECT_NEAR(music->Volume(), 1.0, 1e-6);
    EXPECT_NEAR(mixer.FindGroup("Effects")->Volume(), 0.6, 1e-6);
    EXPECT_NEAR(VoiceOf("two").volume, 1.0, 1e-6);
}

TEST(AudioSystem, HeadlessRunsAndTestsGetTheNullOutput) {
    EXPECT_EQ(platform::audio::OpenOutput(true)->Name(), "null");
    testing_support::TestRuntime engine;
    EXPECT_EQ(platform::AudioOutput::Current().Name(), "null");
}

}  // namespace

// A soak run plays thousands of one-shots: the output's record of started
// clips keeps the latest ones and stays short.
TEST_F(AudioSourceTest, ALongRunKeepsOnlyTheLatestStartedClips) {
    const auto clip = Clip("half.wav");
    const std::size_t plays = 5 * NullAudioOutput::kStartedHistory + 3;
    for (std::size_t i = 0; i < plays; ++i) Output().Play(*clip, false, 1.0f);
    EXPECT_GE(Output().Started().size(), NullAudioOutput::kStartedHistory);
    EXPECT_LE(Output().Started().size(), 2 * NullAudioOutput::kStartedHistory);
    EXPECT_EQ(Output().Started().back(), "half");
}
