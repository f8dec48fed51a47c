#include "ogg_file.hpp"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <memory>
#include <vector>

namespace synth {
namespace {

// The four libvorbis states of one encoding, cleared in reverse order.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (streamReady) ogg_stream_clear(&stream);
        if (blockReady) vorbis_block_clear(&block);
        if (dspReady) vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool dspReady = false;
    bool blockReady = false;
    bool streamReady = false;
};

void Append(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Hands every finished packet to the stream and every full page to `out`.
void Drain(Encoder& e, std::vector<unsigned char>& out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            while (ogg_stream_pageout(&e.stream, &page)) Append(out, page);
        }
    }
}

// libvorbisfile reading from memory.
struct MemoryReader {
    const std::vector<unsigned char>* bytes;
    std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto* r = static_cast<MemoryReader*>(source);
    const std::size_t n = std::min(size * count, r->bytes->size() - r->at);
    std::memcpy(out, r->bytes->data() + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

}  // namespace

bool EncodeOgg(const Stereo& sound, float quality, std::vector<unsigned char>& out, std::string& error) {
    out.clear();
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 2, kRate, quality) != 0) {
        error = "libvorbis refuses the quality setting";
        return false;
    }
    vorbis_comment_add_tag(&e.comment, "ENCODER", "vantor-synth");
    e.dspReady = vorbis_analysis_init(&e.dsp, &e.info) == 0;
    e.blockReady = e.dspReady && vorbis_block_init(&e.dsp, &e.block) == 0;
    // A fixed serial number: the same clip gives the same file on every build.
    e.streamReady = e.blockReady && ogg_stream_init(&e.stream, 0x5356) == 0;
    if (!e.streamReady) {
        error = "libvorbis cannot start an encoder";
        return false;
    }
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    ogg_page page;
    // The audio starts on a page of its own, as the Ogg Vorbis rules ask.
    while (ogg_stream_flush(&e.stream, &page)) Append(out, page);

    constexpr std::size_t kBlock = 4096;
    const std::size_t frames = sound.Frames();
    for (std::size_t at = 0; at < frames; at += kBlock) {
        const std::size_t n = std::min(kBlock, frames - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        std::copy_n(sound.left.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
        std::copy_n(sound.right.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[1]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        Drain(e, out);
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // the end of the clip
    Drain(e, out);
    while (ogg_stream_flush(&e.stream, &page)) Append(out, page);
    return true;
}

std::optional<double> DecodedPeak(const std::vector<unsigned char>& ogg) {
    MemoryReader reader{&ogg};
    ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};  // read straight through
    OggVorbis_File vf;
    if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) return std::nullopt;
    double peak = 0.0;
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
        for (int c = 0; c < ov_info(&vf, -1)->channels; ++c) {
            for (long f = 0; f < frames; ++f) peak = std::max(peak, static_cast<double>(std::fabs(channels[c][f])));
        }
    }
    ov_clear(&vf);
    if (!ok) return std::nullopt;
    return peak;
}

bool WriteOgg(const std::filesystem::path& file, const Stereo& sound, float quality, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!EncodeOgg(sound, quality, bytes, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return WriteFile(file, bytes, error);
}

bool WriteFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes, std::string& error) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(temp.c_str(), "wb"), &std::fclose);
        if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size() ||
            std::fflush(out.get()) != 0) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace synth
