#pragma once
// Decoding an Ogg Vorbis file the build wrote (libvorbisfile), to look at the
// samples the game will play rather than at what the synthesiser meant.

#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <optional>

#include "audio/wav_fixture.hpp"

namespace audio_test {

inline std::optional<Pcm> DecodeOgg(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) return std::nullopt;
    Pcm pcm;
    const vorbis_info* info = ov_info(&vf, -1);
    pcm.channels = info->channels;
    pcm.sampleRate = static_cast<int>(info->rate);
    const auto total = ov_pcm_total(&vf, -1);
    if (total > 0) pcm.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(pcm.channels));
    bool ok = true;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(&vf, &channels, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) {
            ok = false;
            break;
        }
        for (long f = 0; f < frames; ++f) {
            for (int c = 0; c < pcm.channels; ++c) pcm.samples.push_back(channels[c][f]);
        }
    }
    ov_clear(&vf);
    if (!ok || pcm.channels == 0) return std::nullopt;
    return pcm;
}

}  // namespace audio_test
