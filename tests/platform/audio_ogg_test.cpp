// Ogg Vorbis as the game ships it, made by the synthesiser's own encoder: the
// header gives the exact length without decoding, the decoded samples are the
// signal that went in, and both outputs load the file with that length (the
// SDL_mixer one with its samples, ready to play). Then the decoding that
// waits for the first frame: a clip asked to play before it is decoded
// starts once it is, and pausing, stopping, releasing and a file that turns
// out broken all behave.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <numbers>
#include <optional>

#include "audio/ogg_fixture.hpp"
#include "ogg_file.hpp"
#include "platform/audio/audio_file_info.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/log/log.hpp"
#include "platform/audio/null/null_audio_output.hpp"
#include "platform/audio/sdl/sdl_audio_output.hpp"
#include "support/test_runtime.hpp"

namespace {

constexpr std::size_t kFrames = 66150;  // 1.5 s at 44.1 kHz

// A chord that differs between the ears, at -12 dBFS, so a swapped or lost
// channel or a wrong rate would show.
synth::Stereo Tone() {
    synth::Stereo s;
    s.left.resize(kFrames);
    s.right.resize(kFrames);
    for (std::size_t i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / synth::kRate;
        s.left[i] = static_cast<float>(0.25 * std::sin(2.0 * std::numbers::pi * 440.0 * t));
        s.right[i] = static_cast<float>(0.25 * std::sin(2.0 * std::numbers::pi * 660.0 * t));
    }
    return s;
}

class OggClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(synth::WriteOgg(_file, Tone(), synth::kVorbisQuality, error)) << error;
    }
    testing_support::TempDir _dir;
    std::filesystem::path _file = _dir.Path() / "tone.ogg";
};

TEST_F(OggClipTest, HeaderGivesTheExactLengthRateAndChannels) {
    std::string error;
    const auto info = platform::ReadAudioFileInfo(_file, error);
    ASSERT_TRUE(info.has_value()) << error;
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->channels, 2);
    EXPECT_DOUBLE_EQ(info->lengthSeconds, 1.5);
}

TEST_F(OggClipTest, DecodesToTheSignalThatWentIn) {
    const auto pcm = audio_test::DecodeOgg(_file);
    ASSERT_TRUE(pcm.has_value());
    ASSERT_EQ(pcm->Frames(), kFrames);
    const synth::Stereo tone = Tone();
    double signal = 0.0, noise = 0.0;
    for (std::size_t i = 0; i < kFrames; ++i) {
        for (int c = 0; c < 2; ++c) {
            const double want = c == 0 ? tone.left[i] : tone.right[i];
            const double got = pcm->samples[i * 2 + static_cast<std::size_t>(c)];
            signal += want * want;
            noise += (got - want) * (got - want);
        }
    }
    EXPECT_GT(10.0 * std::log10(signal / noise), 30.0) << "coding noise at least 30 dB under the tone";
}

TEST_F(OggClipTest, BothOutputsLoadItWithItsLength) {
    platform::NullAudioOutput null;
    const auto silentLength = null.LoadClip(_file);
    EXPECT_FALSE(silentLength->IsSilent());
    EXPECT_DOUBLE_EQ(silentLength->Length(), 1.5);

    std::string error;
    auto sdl = platform::SdlAudioOutput::Open(error);
    if (!sdl) GTEST_SKIP() << "no SDL audio device here: " << error;
    const auto clip = sdl->LoadClip(_file);
    ASSERT_FALSE(clip->IsSilent());
    EXPECT_TRUE(clip->Ready());
    EXPECT_NEAR(clip->Length(), 1.5, 1.0 / 44100.0);
    // The decoded chunk holds every frame at the device's format.
    EXPECT_NEAR(static_cast<double>(clip->DecodedBytes()), 1.5 * 44100 * 4, 4.0 * 4);
    const auto voice = sdl->Play(*clip, false, 0.5f);
    EXPECT_NE(voice, 0u);
    EXPECT_EQ(sdl->State(voice), platform::VoiceState::Playing);
}

// A source over SDL_mixer (the dummy driver) whose decoding is held until
// the test lets it go.
class DeferredClipTest : public OggClipTest {
protected:
    void SetUp() override {
        OggClipTest::SetUp();
        std::string error;
        auto sdl = platform::SdlAudioOutput::Open(error);
        if (!sdl) GTEST_SKIP() << "no SDL audio device here: " << error;
        _scoped.emplace(std::move(sdl));
        Output().HoldDecoding(true);
        _engine.emplace();
        _source = &_engine->World().CreateObject("source").AddComponent<platform::AudioSource>();
    }
    void TearDown() override {
        _engine.reset();  // its objects stop their sounds while the output is there
        _scoped.reset();
    }
    platform::AudioOutput& Output() { return _scoped->Get(); }
    // Runs frames (in real time: the worker decodes meanwhile) until it holds.
    template <typename Pred>
    bool RunUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            _engine->RunFrames(1);
            Output().Collect();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    std::optional<platform::ScopedAudioOutput> _scoped;
    std::optional<testing_support::TestRuntime> _engine;
    platform::AudioSource* _source = nullptr;
};

TEST_F(DeferredClipTest, AClipAskedForBeforeItIsDecodedStartsWhenItIs) {
    const auto clip = Output().RequestClip(_file);
    EXPECT_FALSE(clip->Ready());
    EXPECT_DOUBLE_EQ(clip->Length(), 1.5);  // from the header, at once
    _source->SetClip(clip);
    _source->SetLoop(true);
    _source->Play();
    _engine->RunFrames(5);  // held: nothing decodes, no frame waits
    EXPECT_FALSE(clip->Ready());
    EXPECT_TRUE(_source->IsPlaying());
    _source->Pause();
    EXPECT_TRUE(_source->IsPaused());
    _source->UnPause();

    Output().HoldDecoding(false);
    ASSERT_TRUE(RunUntil([&] { return clip->Ready(); }));
    _engine->RunFrames(1);
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_GT(Output().DecodedBytes(), 0u);
    // Heard now: pausing reaches the voice itself.
    _source->Pause();
    EXPECT_TRUE(_source->IsPaused());
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(DeferredClipTest, AClipStoppedWhileWaitingNeverStarts) {
    const auto clip = Output().RequestClip(_file);
    _source->PlayOneShot(clip);
    EXPECT_TRUE(_source->IsPlaying());
    _source->Stop();
    Output().HoldDecoding(false);
    ASSERT_TRUE(RunUntil([&] { return clip->Ready(); }));
    _engine->RunFrames(3);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_FALSE(_source->IsPaused());
}

TEST_F(DeferredClipTest, AReleasedClipIsDecodedAgainWhenAskedToPlay) {
    Output().HoldDecoding(false);
    const auto clip = Output().LoadClip(_file);
    ASSERT_TRUE(clip->Ready());
    const std::size_t decoded = Output().DecodedBytes();
    EXPECT_EQ(clip->DecodedBytes(), decoded);
    Output().Release(*clip);
    EXPECT_FALSE(clip->Ready());
    EXPECT_EQ(Output().DecodedBytes(), 0u);
    _source->SetClip(clip);
    _source->Play();
    ASSERT_TRUE(RunUntil([&] { return clip->Ready(); }));
    _engine->RunFrames(1);
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_EQ(Output().DecodedBytes(), decoded);
}

TEST_F(DeferredClipTest, AFileWhoseHeaderReadsButWhoseSoundDoesNotIsOneLogLineAndSilence) {
    // Vorbis headers with nothing decodable behind them.
    const auto file = _dir.Path() / "hollow.ogg";
    audio_test::WriteBytes(file, audio_test::OggVorbisBytes(44100, 2, 44100));
    platform::log::ScopedLogCapture log;
    const auto clip = Output().RequestClip(file);
    EXPECT_FALSE(clip->IsSilent());  // its header is fine
    _source->SetClip(clip);
    _source->Play();
    Output().HoldDecoding(false);
    ASSERT_TRUE(RunUntil([&] { return clip->Ready(); }));
    EXPECT_TRUE(clip->IsSilent());
    _engine->RunFrames(1);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_EQ(log.Count(platform::log::Level::Error), 1);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "hollow.ogg"));
}

}  // namespace
