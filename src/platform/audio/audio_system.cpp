#include "platform/audio/audio_system.hpp"

#include "platform/runtime/runtime.hpp"
#include "platform/audio/null/null_audio_output.hpp"
#include "platform/audio/sdl/sdl_audio_output.hpp"
#include "platform/log/log.hpp"

namespace platform::audio {

std::unique_ptr<AudioOutput> OpenOutput(bool headless) {
    if (headless) return std::make_unique<NullAudioOutput>();
    std::string error;
    if (auto sdl = SdlAudioOutput::Open(error)) return sdl;
    log::Warning("No audio device (" + error + "); the game goes on without sound");
    return std::make_unique<NullAudioOutput>();
}

std::int64_t NowMicros() { return Runtime::HasCurrent() ? Runtime::Current().NowMicros() : 0; }

}  // namespace platform::audio
