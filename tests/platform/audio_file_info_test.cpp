// What a sound file's header says: a clip's length is read from it without
// decoding, so it must be right for every layout a WAV or Ogg file may have,
// and a broken file must say why instead of giving a made-up length.

#include <gtest/gtest.h>

#include "audio/wav_fixture.hpp"
#include "platform/audio/audio_file_info.hpp"
#include "support/test_runtime.hpp"

namespace {

using audio_test::WavLayout;

struct LengthCase {
    const char* name;
    WavLayout layout;
    double seconds;
    int channels;
    int rate;
    int bits;
};

WavLayout Layout(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
             std::uint32_t frames) {
    WavLayout s;
    s.format = format;
    s.channels = channels;
    s.sampleRate = rate;
    s.bitsPerSample = bits;
    s.frames = frames;
    return s;
}

TEST(AudioFileInfo, WavLengthComesFromTheHeaderForEveryLayout) {
    std::vector<LengthCase> cases;
    cases.push_back({"16-bit mono", Layout(1, 1, 8000, 16, 12000), 1.5, 1, 8000, 16});
    cases.push_back({"16-bit stereo at 44.1 kHz", Layout(1, 2, 44100, 16, 44100 * 3), 3.0, 2, 44100, 16});
    cases.push_back({"8-bit mono", Layout(1, 1, 22050, 8, 11025), 0.5, 1, 22050, 8});
    cases.push_back({"32-bit float stereo", Layout(3, 2, 48000, 32, 24000), 0.5, 2, 48000, 32});
    {
        WavLayout s = Layout(0xFFFE, 2, 48000, 24, 96000);
        s.fmtSize = 40;  // the extensible fmt chunk is longer
        cases.push_back({"extensible 24-bit", s, 2.0, 2, 48000, 24});
    }
    {
        // A compressed format: the byte count says nothing, the fact chunk does.
        WavLayout s = Layout(2, 1, 16000, 4, 1000);
        s.factFrames = 32000;
        cases.push_back({"compressed with a fact chunk", s, 2.0, 1, 16000, 0});
    }
    {
        // A list chunk of odd size before the data: the pad byte must be skipped.
        WavLayout s = Layout(1, 1, 8000, 16, 4000);
        s.extraChunks.push_back({"LIST", std::vector<unsigned char>(13, 'x')});
        cases.push_back({"odd chunk before data", s, 0.5, 1, 8000, 16});
    }
    {
        // The data chunk claims more than the file holds (a cut-off download).
        WavLayout s = Layout(1, 1, 8000, 16, 8000);
        s.dataBytesWritten = 8000;  // half a second of 16-bit mono
        cases.push_back({"cut-off data", s, 0.5, 1, 8000, 16});
    }
    {
        // Written by a stream that never knew its size.
        WavLayout s = Layout(1, 2, 8000, 16, 2000);
        s.dataSizeField = 0xFFFFFFFFu;
        cases.push_back({"unknown data size", s, 0.25, 2, 8000, 16});
    }

    testing_support::TempDir dir;
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.Path() / "clip.wav";
        audio_test::WriteWav(file, c.layout);
        std::string error;
        const auto info = platform::ReadAudioFileInfo(file, error);
        ASSERT_TRUE(info.has_value()) << error;
        EXPECT_NEAR(info->lengthSeconds, c.seconds, 1e-9);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->sampleRate, c.rate);
        EXPECT_EQ(info->bitsPerSample, c.bits);
    }
}

TEST(AudioFileInfo, OggLengthIsTheLastGranuleOverTheRate) {
    testing_support::TempDir dir;
    const auto file = dir.Path() / "theme.ogg";
    audio_test::WriteBytes(file, audio_test::OggVorbisBytes(44100, 2, 44100 * 7 / 2));
    std::string error;
    const auto info = platform::ReadAudioFileInfo(file, error);
    ASSERT_TRUE(info.has_value()) << error;
    EXPECT_NEAR(info->lengthSeconds, 3.5, 1e-9);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->bitsPerSample, 0);
}

TEST(AudioFileInfo, BrokenFilesAreRefusedWithTheReason) {
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;  // empty: no file at all
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"missing", {}, "no such file"});
    cases.push_back({"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "neither WAV nor Ogg"});
    {
        auto bytes = audio_test::WavBytes(WavLayout{});
        bytes[8] = 'A';  // RIFF, but not WAVE (an AVI, say)
        bytes[9] = 'V';
        bytes[10] = 'I';
        bytes[11] = ' ';
        cases.push_back({"not WAVE", bytes, "not a WAVE file"});
    }
    {
        WavLayout s;
        s.writeFmt = false;
        cases.push_back({"no fmt chunk", audio_test::WavBytes(s), "no usable fmt chunk"});
    }
    {
        WavLayout s;
        s.writeData = false;
        cases.push_back({"no data chunk", audio_test::WavBytes(s), "no data chunk"});
    }
    {
        WavLayout s;
        s.fmtSize = 12;
        cases.push_back({"short fmt chunk", audio_test::WavBytes(s), "fmt chunk is cut short"});
    }
    {
        WavLayout s;
        s.channels = 0;
        cases.push_back({"no channels", audio_test::WavBytes(s), "no usable fmt chunk"});
    }
    cases.push_back({"Ogg but not Vorbis", audio_test::OggVorbisBytes(44100, 2, 1000, false), "not an Ogg Vorbis file"});
    {
        auto bytes = audio_test::OggVorbisBytes(44100, 2, 1000);
        bytes.resize(20);
        cases.push_back({"Ogg cut short", bytes, "cut short"});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.Path() / (std::string(c.name) + ".wav");
        if (!c.bytes.empty()) audio_test::WriteBytes(file, c.bytes);
        std::string error;
        EXPECT_FALSE(platform::ReadAudioFileInfo(file, error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A clip replaced by a folder is there, but it is no file.
    const auto folder = dir.Path() / "folder.ogg";
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_FALSE(platform::ReadAudioFileInfo(folder, error).has_value());
    EXPECT_EQ(error, "it is a folder, not a file");
}

}  // namespace
