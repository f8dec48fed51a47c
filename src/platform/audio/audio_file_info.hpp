#pragma once
// What a sound file's headers say: sample rate, channels and length. Read
// without decoding, for the null output (which plays nothing yet must know
// how long a clip lasts) and for checks of the shipped clips.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct AudioFileInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 0 for compressed files
    double lengthSeconds = 0.0;
};

// RIFF/WAVE (PCM, float or compressed with a "fact" chunk) or Ogg Vorbis,
// told apart by their first bytes. Nothing, with the reason in `error`, for
// a missing, unreadable or malformed file.
std::optional<AudioFileInfo> ReadAudioFileInfo(const std::filesystem::path& file, std::string& error);

}  // namespace platform
