#pragma once
// Decoding an Ogg Vorbis file (libvorbisfile) into PCM of the audio device's
// format, a block at a time, so a decode can be given up halfway (the game
// quitting while the worker still decodes the music).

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

struct OggPcm {
    std::unique_ptr<Uint8, SdlBufferFree> bytes;  // allocated with SDL_malloc
    std::size_t size = 0;
};

// Null with the reason in `error` when the file does not decode, or when
// `cancelled` was set meanwhile.
OggPcm DecodeOggPcm(const std::filesystem::path& file, const DeviceFormat& device, const std::atomic<bool>& cancelled,
                    std::string& error);

}  // namespace platform
