#include "platform/audio/sdl/clip_pcm.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

class VorbisFile {
public:
    explicit VorbisFile(const std::filesystem::path& file) : _open(ov_fopen(file.c_str(), &_vf) == 0) {}
    ~VorbisFile() {
        if (_open) ov_clear(&_vf);
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;
    bool Open() const { return _open; }
    OggVorbis_File* Get() { return &_vf; }

private:
    OggVorbis_File _vf{};
    bool _open;
};

// Copies the samples into an SDL buffer in the mixer's format.
ClipPcm Convert(const Uint8* data, std::size_t size, SDL_AudioFormat format, int channels, int rate,
                const DeviceFormat& device, std::string& error) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, device.format,
                          static_cast<Uint8>(device.channels), device.rate) < 0) {
        error = SDL_GetError();
        return {};
    }
    cvt.len = static_cast<int>(size);
    ClipPcm out;
    out.bytes.reset(static_cast<Uint8*>(SDL_malloc(size * static_cast<std::size_t>(cvt.len_mult))));
    if (!out.bytes) {
        error = "out of memory";
        return {};
    }
    std::memcpy(out.bytes.get(), data, size);
    out.size = size;
    if (cvt.needed) {
        cvt.buf = out.bytes.get();
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return {};
        }
        out.size = static_cast<std::size_t>(cvt.len_cvt);
    }
    return out;
}

}  // namespace

ClipPcm DecodeOggPcm(const std::filesystem::path& file, const DeviceFormat& device, const std::atomic<bool>& cancelled,
                     std::string& error) {
    VorbisFile vf(file);
    if (!vf.Open()) {
        error = "not a readable Ogg Vorbis file";
        return {};
    }
    const vorbis_info* info = ov_info(vf.Get(), -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        error = "no Vorbis stream";
        return {};
    }
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, device.format,
                          static_cast<Uint8>(device.channels), device.rate) < 0) {
        error = SDL_GetError();
        return {};
    }
    // Decoded straight into the buffer the mixer will play, sized from the
    // stream's length and converted in place: a clip never sits in memory twice.
    constexpr std::size_t kBlock = 16384;
    const auto total = ov_pcm_total(vf.Get(), -1);
    const std::size_t mult = static_cast<std::size_t>(cvt.len_mult);
    std::size_t capacity =
        (total > 0 ? static_cast<std::size_t>(total) * static_cast<std::size_t>(channels) * 2 : kBlock) * mult;
    ClipPcm out;
    out.bytes.reset(static_cast<Uint8*>(SDL_malloc(capacity)));
    if (!out.bytes) {
        error = "out of memory";
        return {};
    }
    std::size_t size = 0;
    for (;;) {
        if (cancelled) {
            error = "decoding given up";
            return {};
        }
        // Into the buffer while it has room; past it (the stream is longer
        // than its header said) into a spill block, and the buffer grows.
        const std::size_t room = capacity / mult - size;
        char spill[4096];
        char* target = room > 0 ? reinterpret_cast<char*>(out.bytes.get() + size) : spill;
        const int most = static_cast<int>(room > 0 ? std::min(room, kBlock) : sizeof spill);
        int section = 0;
        const long got = ov_read(vf.Get(), target, most, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            error = "the Vorbis stream is damaged";
            return {};
        }
        if (target == spill) {
            capacity = (size + static_cast<std::size_t>(got) + kBlock) * mult * 3 / 2;
            Uint8* grown = static_cast<Uint8*>(SDL_realloc(out.bytes.get(), capacity));
            if (!grown) {
                error = "out of memory";
                return {};
            }
            (void)out.bytes.release();  // now owned through `grown`
            out.bytes.reset(grown);
            std::memcpy(out.bytes.get() + size, spill, static_cast<std::size_t>(got));
        }
        size += static_cast<std::size_t>(got);
    }
    if (size == 0) {
        error = "no sound in the file";
        return {};
    }
    out.size = size;
    if (cvt.needed) {
        cvt.buf = out.bytes.get();
        cvt.len = static_cast<int>(size);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return {};
        }
        out.size = static_cast<std::size_t>(cvt.len_cvt);
    }
    return out;
}

ClipPcm DecodeWavPcm(const std::filesystem::path& file, const DeviceFormat& device, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &data, &length)) {
        error = SDL_GetError();
        return {};
    }
    ClipPcm out = Convert(data, length, spec.format, spec.channels, spec.freq, device, error);
    SDL_FreeWAV(data);
    return out;
}

}  // namespace platform
