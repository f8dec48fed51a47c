#pragma once
// Decoding a sound file into PCM of the mixer's format without the audio
// device (so clips can be decoded before it is opened): Ogg Vorbis through
// libvorbisfile a block at a time, so a decode can be given up halfway (the
// game quitting while the worker still decodes the music), WAV through SDL.

#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

struct DeviceFormat {
    int rate = 44100;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
};

struct SdlBufferFree {
    void operator()(Uint8* p) const { SDL_free(p); }
};

struct ClipPcm {
    std::unique_ptr<Uint8, SdlBufferFree> bytes;  // allocated with SDL_malloc
    std::size_t size = 0;
};

// Null with the reason in `error` when the file does not decode, or when
// `cancelled` was set meanwhile.
ClipPcm DecodeOggPcm(const std::filesystem::path& file, const DeviceFormat& device, const std::atomic<bool>& cancelled,
                     std::string& error);
ClipPcm DecodeWavPcm(const std::filesystem::path& file, const DeviceFormat& device, std::string& error);

}  // namespace platform
