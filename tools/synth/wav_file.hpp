#pragma once
// Writing a clip as a 16-bit stereo PCM WAV file.

#include <filesystem>
#include <string>

#include "dsp.hpp"

namespace synth {

// Writes through a temporary file renamed over the target, so a build that
// is stopped halfway never leaves a cut-off clip behind. Returns false (with
// the reason) when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Stereo& sound, std::string& error);

}  // namespace synth
