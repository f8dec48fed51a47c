#pragma once
// Small sound files written by the tests themselves: WAV files with exactly
// the header fields a case needs (odd chunks, cut-off data, compressed
// formats) and the Ogg pages that carry a Vorbis stream's rate and length.
// Also a reader of 16-bit PCM, to look at the clips the build synthesised.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace audio_test {

struct WavLayout {
    std::uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible, others compressed
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
    std::uint32_t frames = 8000;  // one second at 8 kHz
    // Chunks written between the fmt chunk and the data chunk (id, bytes).
    std::vector<std::pair<std::string, std::vector<unsigned char>>> extraChunks;
    std::optional<std::uint32_t> factFrames;       // a "fact" chunk with this frame count
    std::optional<std::uint32_t> dataSizeField;    // what the data chunk claims (default: the truth)
    std::optional<std::uint32_t> dataBytesWritten;  // how much data is really there (default: all)
    bool writeFmt = true;
    bool writeData = true;
    std::uint32_t fmtSize = 16;  // bytes of the fmt chunk's body actually written
};

inline void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

inline void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

inline void Put64(std::vector<unsigned char>& out, std::uint64_t v) {
    Put32(out, static_cast<std::uint32_t>(v & 0xFFFFFFFFu));
    Put32(out, static_cast<std::uint32_t>(v >> 32));
}

inline void PutTag(std::vector<unsigned char>& out, const std::string& tag) {
    for (const char c : tag) out.push_back(static_cast<unsigned char>(c));
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<unsigned char> WavBytes(const WavLayout& layout) {
    const std::uint32_t blockAlign = layout.format == 1 || layout.format == 3 || layout.format == 0xFFFE
                                         ? layout.channels * (layout.bitsPerSample / 8u)
                                         : 2u * layout.channels;  // some block size for a compressed format
    const std::uint32_t dataBytes = layout.frames * blockAlign;
    std::vector<unsigned char> body;
    PutTag(body, "WAVE");
    if (layout.writeFmt) {
        std::vector<unsigned char> fmt;
        Put16(fmt, layout.format);
        Put16(fmt, layout.channels);
        Put32(fmt, layout.sampleRate);
        Put32(fmt, layout.sampleRate * blockAlign);
        Put16(fmt, static_cast<std::uint16_t>(blockAlign));
        Put16(fmt, layout.bitsPerSample);
        fmt.resize(layout.fmtSize, 0);
        PutTag(body, "fmt ");
        Put32(body, layout.fmtSize);
        body.insert(body.end(), fmt.begin(), fmt.end());
    }
    if (layout.factFrames) {
        PutTag(body, "fact");
        Put32(body, 4);
        Put32(body, *layout.factFrames);
    }
    for (const auto& [id, bytes] : layout.extraChunks) {
        PutTag(body, id);
        Put32(body, static_cast<std::uint32_t>(bytes.size()));
        body.insert(body.end(), bytes.begin(), bytes.end());
        if (bytes.size() % 2 == 1) body.push_back(0);  // chunks are padded to even sizes
    }
    if (layout.writeData) {
        PutTag(body, "data");
        Put32(body, layout.dataSizeField.value_or(dataBytes));
        const std::uint32_t written = layout.dataBytesWritten.value_or(dataBytes);
        body.insert(body.end(), static_cast<std::size_t>(written), static_cast<unsigned char>(0));  // silence
    }
    std::vector<unsigned char> bytes;
    PutTag(bytes, "RIFF");
    Put32(bytes, static_cast<std::uint32_t>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

inline void WriteWav(const std::filesystem::path& file, const WavLayout& layout) { WriteBytes(file, WavBytes(layout)); }

// A silent 16-bit mono clip of the given length.
inline void WriteSilentWav(const std::filesystem::path& file, double seconds, std::uint32_t rate = 8000) {
    WavLayout layout;
    layout.sampleRate = rate;
    layout.frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
    WriteWav(file, layout);
}

// One Ogg page (no CRC: our reader does not check it).
inline void PutOggPage(std::vector<unsigned char>& out, std::uint64_t granule, std::uint8_t flags,
                       const std::vector<unsigned char>& packet) {
    PutTag(out, "OggS");
    out.push_back(0);  // version
    out.push_back(flags);
    Put64(out, granule);
    Put32(out, 0x1234);  // serial
    Put32(out, 0);       // sequence
    Put32(out, 0);       // crc
    std::vector<unsigned char> lacing;
    std::size_t left = packet.size();
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(static_cast<unsigned char>(left));
    out.push_back(static_cast<unsigned char>(lacing.size()));
    out.insert(out.end(), lacing.begin(), lacing.end());
    out.insert(out.end(), packet.begin(), packet.end());
}

// An Ogg Vorbis stream as far as its headers go: the identification packet
// on the first page and a last page whose granule position is the length.
inline std::vector<unsigned char> OggVorbisBytes(std::uint32_t rate, std::uint8_t channels, std::uint64_t samples,
                                                 bool vorbis = true) {
    std::vector<unsigned char> id;
    id.push_back(1);
    PutTag(id, vorbis ? "vorbis" : "theora");
    Put32(id, 0);  // version
    id.push_back(channels);
    Put32(id, rate);
    Put32(id, 0);
    Put32(id, 128000);
    Put32(id, 0);
    id.push_back(0xB8);
    id.push_back(1);
    std::vector<unsigned char> bytes;
    PutOggPage(bytes, 0, 0x02, id);
    PutOggPage(bytes, 0, 0x00, std::vector<unsigned char>(600, 0x55));
    PutOggPage(bytes, samples, 0x04, std::vector<unsigned char>(300, 0x66));
    return bytes;
}

// The samples of a 16-bit PCM WAV, channels interleaved, scaled to -1..1.
struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;
    std::size_t Frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

inline std::optional<Pcm> ReadPcm16(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in) return std::nullopt;
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
               (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    };
    auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); };
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") return std::nullopt;
    Pcm pcm;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (u16(body) != 1 || u16(body + 14) != 16) return std::nullopt;
            pcm.channels = u16(body + 2);
            pcm.sampleRate = static_cast<int>(u32(body + 4));
        } else if (id == "data") {
            const std::size_t end = std::min(bytes.size(), body + size);
            pcm.samples.resize((end - std::min(end, body)) / 2);
            const unsigned char* p = bytes.data() + body;
            for (float& sample : pcm.samples) {
                sample = static_cast<float>(static_cast<std::int16_t>(p[0] | (p[1] << 8))) / 32768.0f;
                p += 2;
            }
            break;
        }
        at = body + size + (size & 1u);
    }
    if (pcm.channels == 0) return std::nullopt;
    return pcm;
}

}  // namespace audio_test
