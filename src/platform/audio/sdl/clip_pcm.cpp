#include "platform/audio/sdl/clip_pcm.hpp"

#include <vorbis/vorbisfile.h>

#include <cstring>
#include <vector>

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
    std::vector<Uint8> pcm;
    const auto total = ov_pcm_total(vf.Get(), -1);
    if (total > 0) pcm.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels) * 2);
    char block[16384];
    for (;;) {
        if (cancelled) {
            error = "decoding given up";
            return {};
        }
        int section = 0;
        const long got = ov_read(vf.Get(), block, sizeof block, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            error = "the Vorbis stream is damaged";
            return {};
        }
        pcm.insert(pcm.end(), block, block + got);
    }
    if (pcm.empty()) {
        error = "no sound in the file";
        return {};
    }
    return Convert(pcm.data(), pcm.size(), AUDIO_S16SYS, channels, rate, device, error);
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
