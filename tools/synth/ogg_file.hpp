#pragma once
// Writing a clip as an Ogg Vorbis file (libvorbisenc, variable bit rate).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dsp.hpp"

namespace synth {

// Vorbis quality of the shipped clips, on libvorbis's scale of -0.1 to 1.
// 0.4 is about 128 kbit/s for our stereo clips: every clip keeps the level
// and peak it was mastered to within a few hundredths of a decibel and the
// loops still run on into their start without a step (the shipped-sounds
// tests check both on the decoded files), at about a ninth of the PCM size.
constexpr float kVorbisQuality = 0.4f;

// The clip as the bytes of an Ogg Vorbis file; false (with the reason) when
// libvorbis cannot encode it.
bool EncodeOgg(const Stereo& sound, float quality, std::vector<unsigned char>& out, std::string& error);

// The highest sample of the encoded clip once decoded (lossy coding moves
// the peaks of noisy sounds by a decibel or more); nothing if it does not
// decode.
std::optional<double> DecodedPeak(const std::vector<unsigned char>& ogg);

// Writes through a temporary file renamed over the target, so a build that
// is stopped halfway never leaves a cut-off clip behind.
bool WriteFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes, std::string& error);

// Encodes and writes in one go.
bool WriteOgg(const std::filesystem::path& file, const Stereo& sound, float quality, std::string& error);

}  // namespace synth
