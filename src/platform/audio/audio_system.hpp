#pragma once
// Choosing the run's audio output, and the time the audio layer goes by.

#include <cstdint>
#include <memory>

#include "platform/audio/audio_output.hpp"

namespace platform::audio {

// Headless runs get the null output. Windowed runs get SDL_mixer, or the null
// output with a log line when no audio device can be opened.
std::unique_ptr<AudioOutput> OpenOutput(bool headless);

// The running engine's frame time in microseconds (0 without an engine), so
// fades and the null output follow the virtual clock of tests exactly.
std::int64_t NowMicros();

}  // namespace platform::audio
