// The SDL_mixer output on SDL's dummy audio driver (the test environment
// sets SDL_AUDIODRIVER=dummy): every voice on a channel of its own, so one
// can be paused while another plays, channels added when all are busy, and
// the choice of output for a windowed run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio/wav_fixture.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/sdl/sdl_audio_output.hpp"
#include "platform/log/log.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::SdlAudioOutput;
using platform::VoiceState;

// Sets an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio_test::WriteSilentWav(_files.Path() / "long.wav", 5.0);
        audio_test::WriteSilentWav(_files.Path() / "short.wav", 0.05, 22050);
        std::string error;
        _output = SdlAudioOutput::Open(error);
        if (!_output) GTEST_SKIP() << "no SDL audio device here: " << error;
    }

    ScopedEnv _driver{"SDL_AUDIODRIVER", "dummy"};
    testing_support::TempDir _files;
    std::unique_ptr<SdlAudioOutput> _output;
};

TEST_F(SdlAudioOutputTest, DecodesClipsWithTheirLength) {
    const auto clip = _output->LoadClip(_files.Path() / "long.wav");
    EXPECT_EQ(_output->Name(), "sdl");
    EXPECT_FALSE(clip->IsSilent());
    EXPECT_NEAR(clip->Length(), 5.0, 0.01);  // resampled to the device's rate
    EXPECT_EQ(_output->LoadClip(_files.Path() / "long.wav").get(), clip.get());
}

TEST_F(SdlAudioOutputTest, TheDeviceOpensOnAThreadWhenTheFirstSoundPlays) {
    const auto clip = _output->LoadClip(_files.Path() / "short.wav");  // 22.05 kHz mono
    EXPECT_FALSE(_output->DeviceOpen()) << "decoding needs no device";
    EXPECT_NEAR(static_cast<double>(clip->DecodedBytes()), 0.05 * 44100 * 4, 8.0) << "in the mixer's format";
    EXPECT_NE(_output->Play(*clip, false, 1.0f), 0u) << "a voice at once, the device or not";
    EXPECT_TRUE(_output->WaitForDevice());
}

// Voices asked for while the device opens keep what was done to them and
// start once it is open; the voice of a clip let go meanwhile never starts.
// Play answers at once: the opening is held here, so a play that waited for
// the device would never return.
TEST_F(SdlAudioOutputTest, VoicesAskedForWhileTheDeviceOpensStartOnceItIs) {
    audio_test::WriteSilentWav(_files.Path() / "other.wav", 5.0);
    const auto clip = _output->LoadClip(_files.Path() / "long.wav");
    const auto other = _output->LoadClip(_files.Path() / "other.wav");
    _output->HoldOpening(true);
    const auto playing = _output->Play(*clip, true, 0.5f);
    const auto paused = _output->Play(*clip, true, 0.5f);
    const auto resumed = _output->Play(*clip, false, 0.5f);
    const auto stopped = _output->Play(*clip, true, 0.5f);
    const auto released = _output->Play(*other, true, 0.5f);
    for (const auto voice : {playing, paused, resumed, stopped, released}) ASSERT_NE(voice, 0u);
    _output->Pause(paused);
    _output->Pause(resumed);
    _output->Resume(resumed);
    _output->Stop(stopped);
    _output->SetVolume(playing, 0.25f);
    _output->Release(*other);
    EXPECT_FALSE(_output->DeviceOpen());
    EXPECT_EQ(_output->State(playing), VoiceState::Playing);
    EXPECT_EQ(_output->State(paused), VoiceState::Paused);
    EXPECT_EQ(_output->State(stopped), VoiceState::Stopped);
    EXPECT_EQ(_output->State(released), VoiceState::Stopped);

    _output->HoldOpening(false);
    ASSERT_TRUE(_output->WaitForDevice());
    EXPECT_EQ(_output->State(playing), VoiceState::Playing);
    EXPECT_EQ(_output->State(paused), VoiceState::Paused);
    EXPECT_EQ(_output->State(resumed), VoiceState::Playing);
    EXPECT_EQ(_output->State(stopped), VoiceState::Stopped);
    EXPECT_EQ(_output->State(released), VoiceState::Stopped);
    _output->Resume(paused);
    EXPECT_EQ(_output->State(paused), VoiceState::Playing) << "a voice started paused goes on like any other";
}

TEST_F(SdlAudioOutputTest, MissingOrBrokenClipIsOneLogLineAndNoVoice) {
    audio_test::WriteBytes(_files.Path() / "broken.wav", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
    platform::log::ScopedLogCapture log;
    const auto missing = _output->LoadClip(_files.Path() / "missing.wav");
    const auto broken = _output->LoadClip(_files.Path() / "broken.wav");
    EXPECT_TRUE(missing->IsSilent());
    EXPECT_TRUE(broken->IsSilent());
    EXPECT_EQ(_output->Play(*missing, false, 1.0f), 0u);
    EXPECT_EQ(_output->Play(*broken, true, 1.0f), 0u);
    EXPECT_EQ(log.Count(platform::log::Level::Error), 2);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "missing.wav"));
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "broken.wav"));
    // A clip replaced by a folder says so, not SDL's guess at a format.
    std::filesystem::create_directories(_files.Path() / "folder.wav");
    EXPECT_TRUE(_output->LoadClip(_files.Path() / "folder.wav")->IsSilent());
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "folder.wav cannot be played (it is a folder, not a file)"));
}

TEST_F(SdlAudioOutputTest, EachVoicePausesResumesAndStopsByItself) {
    const auto clip = _output->LoadClip(_files.Path() / "long.wav");
    const auto question = _output->Play(*clip, false, 0.8f);
    const auto chat = _output->Play(*clip, true, 0.5f);
    ASSERT_NE(question, 0u);
    ASSERT_NE(chat, 0u);
    EXPECT_NE(question, chat);

    _output->Pause(question);
    EXPECT_EQ(_output->State(question), VoiceState::Paused);
    EXPECT_EQ(_output->State(chat), VoiceState::Playing);
    _output->Resume(question);
    EXPECT_EQ(_output->State(question), VoiceState::Playing);
    _output->Stop(chat);
    EXPECT_EQ(_output->State(chat), VoiceState::Stopped);
    EXPECT_EQ(_output->State(question), VoiceState::Playing);

    // A voice that is over is ignored by everything, also once its channel
    // plays someone else.
    const auto next = _output->Play(*clip, false, 1.0f);
    _output->Pause(chat);
    _output->Resume(chat);
    _output->Stop(chat);
    _output->SetVolume(chat, 0.1f);
    EXPECT_EQ(_output->State(next), VoiceState::Playing);
    EXPECT_EQ(_output->State(0), VoiceState::Stopped);
}

TEST_F(SdlAudioOutputTest, AddsChannelsWhenEveryOneIsBusy) {
    const auto clip = _output->LoadClip(_files.Path() / "long.wav");
    std::vector<platform::VoiceId> voices;
    for (int i = 0; i < 80; ++i) {
        voices.push_back(_output->Play(*clip, true, 0.1f));
        if (i % 2 == 0) _output->Pause(voices.back());  // paused voices keep their channel
    }
    for (std::size_t i = 0; i < voices.size(); ++i) {
        ASSERT_NE(voices[i], 0u) << i;
        EXPECT_EQ(_output->State(voices[i]), i % 2 == 0 ? VoiceState::Paused : VoiceState::Playing) << i;
    }
}

TEST_F(SdlAudioOutputTest, ShortClipEndsByItself) {
    const auto clip = _output->LoadClip(_files.Path() / "short.wav");
    const auto voice = _output->Play(*clip, false, 1.0f);
    ASSERT_NE(voice, 0u);
    // The dummy driver consumes sound in real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (_output->State(voice) != VoiceState::Stopped && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(_output->State(voice), VoiceState::Stopped);

    // Its channel is free again; whoever plays there now is not reached
    // through the old voice.
    const auto next = _output->Play(*_output->LoadClip(_files.Path() / "long.wav"), false, 1.0f);
    _output->Pause(voice);
    _output->Stop(voice);
    EXPECT_EQ(_output->State(next), VoiceState::Playing);
}

// SDL's disk driver starts, but its device cannot open a file in a folder
// that does not exist: one warning, the waiting voice ends, and later plays
// give no voice, as on a machine with no sound at all.
TEST(SdlAudioOutputDevice, ADeviceThatCannotOpenIsOneWarningAndSilence) {
    testing_support::TempDir files;
    audio_test::WriteSilentWav(files.Path() / "long.wav", 5.0);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv target("SDL_DISKAUDIOFILE", (files.Path() / "no-such-folder" / "out.raw").c_str());
    std::string error;
    auto output = SdlAudioOutput::Open(error);
    if (!output) GTEST_SKIP() << "no SDL disk audio here: " << error;
    platform::log::ScopedLogCapture log;
    const auto clip = output->LoadClip(files.Path() / "long.wav");
    output->HoldOpening(true);
    const auto waiting = output->Play(*clip, true, 1.0f);
    EXPECT_NE(waiting, 0u);
    output->HoldOpening(false);
    EXPECT_FALSE(output->WaitForDevice());
    EXPECT_EQ(output->State(waiting), VoiceState::Stopped);
    EXPECT_EQ(output->Play(*clip, false, 1.0f), 0u);
    EXPECT_EQ(log.Count(platform::log::Level::Warning), 1);
    EXPECT_TRUE(log.Contains(platform::log::Level::Warning, "No audio device"));
}

TEST(AudioOutputChoice, WindowedRunGetsSdlMixerOrTheNullOutputWithALogLine) {
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        auto output = platform::audio::OpenOutput(false);
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(output->Name(), "sdl");
    }
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        platform::log::ScopedLogCapture log;
        auto output = platform::audio::OpenOutput(false);
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(output->Name(), "null");
        EXPECT_EQ(log.Count(platform::log::Level::Warning), 1);
    }
}

}  // namespace
