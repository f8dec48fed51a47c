// The mixer's groups and snapshots on a clock the test moves by hand: the
// volume tree, the checks on authored data, and fades that start from where
// a group is (even in the middle of another fade).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/audio_mixer.hpp"

namespace {

using platform::AudioMixer;
using platform::AudioMixerSnapshot;

class AudioMixerTest : public ::testing::Test {
protected:
    void At(double seconds) { _now = std::llround(seconds * 1e6); }

    std::int64_t _now = 0;
    AudioMixer _mixer{[this] { return _now; }};
};

TEST_F(AudioMixerTest, EffectiveVolumeMultipliesDownTheTree) {
    _mixer.AddGroup("Master", 0.5f);
    _mixer.AddGroup("Music", 0.8f, "Master");
    auto menu = _mixer.AddGroup("MenuMusic", 0.5f, "Music");
    EXPECT_FLOAT_EQ(menu->EffectiveVolume(), 0.5f * 0.8f * 0.5f);
    _mixer.FindGroup("Master")->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(menu->EffectiveVolume(), 0.8f * 0.5f);
    EXPECT_EQ(menu->Parent(), _mixer.FindGroup("Music").get());
    EXPECT_EQ(_mixer.FindGroup("Nothing"), nullptr);
}

TEST_F(AudioMixerTest, BadAuthoredDataIsRefused) {
    _mixer.AddGroup("Master", 1.0f);
    EXPECT_THROW(_mixer.AddGroup("", 1.0f), std::invalid_argument);
    EXPECT_THROW(_mixer.AddGroup("Master", 1.0f), std::invalid_argument);
    EXPECT_THROW(_mixer.AddGroup("Music", 1.0f, "Later"), std::invalid_argument);
    EXPECT_THROW(_mixer.AddGroup("Loud", 1.5f), std::invalid_argument);
    EXPECT_THROW(_mixer.AddGroup("Negative", -0.1f), std::invalid_argument);

    EXPECT_THROW(_mixer.AddSnapshot(AudioMixerSnapshot("", {})), std::invalid_argument);
    EXPECT_THROW(_mixer.AddSnapshot(AudioMixerSnapshot("Quiet", {{"Nothing", 0.5f}})), std::invalid_argument);
    EXPECT_THROW(_mixer.AddSnapshot(AudioMixerSnapshot("Loud", {{"Master", 2.0f}})), std::invalid_argument);
    _mixer.AddSnapshot(AudioMixerSnapshot("Quiet", {{"Master", 0.5f}}));
    EXPECT_THROW(_mixer.AddSnapshot(AudioMixerSnapshot("Quiet", {})), std::invalid_argument);
    EXPECT_EQ(_mixer.Groups().size(), 1u);
}

TEST_F(AudioMixerTest, TransitionMovesLinearlyOverItsTime) {
    auto music = _mixer.AddGroup("Music", 1.0f);
    auto effects = _mixer.AddGroup("Effects", 0.4f);
    const auto dialog = _mixer.AddSnapshot(AudioMixerSnapshot("InDialog", {{"Music", 0.2f}}));
    At(10.0);
    _mixer.TransitionTo(*dialog, 2.0);
    struct Sample {
        double at;
        float music;
    };
    for (const Sample s : {Sample{10.0, 1.0f}, Sample{10.5, 0.8f}, Sample{11.0, 0.6f}, Sample{11.5, 0.4f},
                           Sample{12.0, 0.2f}, Sample{20.0, 0.2f}}) {
        At(s.at);
        EXPECT_NEAR(music->Volume(), s.music, 1e-6) << "at " << s.at;
        EXPECT_NEAR(effects->Volume(), 0.4f, 1e-6) << "a group the snapshot leaves out stays authored";
    }
}

TEST_F(AudioMixerTest, NewTransitionStartsFromWhereTheGroupIs) {
    auto music = _mixer.AddGroup("Music", 1.0f);
    const auto quiet = _mixer.AddSnapshot(AudioMixerSnapshot("Quiet", {{"Music", 0.0f}}));
    const auto normal = _mixer.AddSnapshot(AudioMixerSnapshot("Normal", {}));
    _mixer.TransitionTo(*quiet, 1.0);
    At(0.5);
    _mixer.TransitionTo(*normal, 1.0);  // turned back half-way down
    EXPECT_NEAR(music->Volume(), 0.5, 1e-6);
    At(1.0);
    EXPECT_NEAR(music->Volume(), 0.75, 1e-6);
    At(1.5);
    EXPECT_NEAR(music->Volume(), 1.0, 1e-6);
}

TEST_F(AudioMixerTest, ZeroOrNonsenseTimeSwitchesAtOnce) {
    auto music = _mixer.AddGroup("Music", 1.0f);
    const auto quiet = _mixer.AddSnapshot(AudioMixerSnapshot("Quiet", {{"Music", 0.25f}}));
    for (double seconds : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
        music->SetVolume(1.0f);
        _mixer.TransitionTo(*quiet, seconds);
        EXPECT_NEAR(music->Volume(), 0.25, 1e-6) << seconds;
    }
    music->FadeTo(4.0f, 0.0);  // volumes stay within 0..1
    EXPECT_NEAR(music->Volume(), 1.0, 1e-6);
}

}  // namespace
