#include "platform/audio/audio_file_info.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform {
namespace {

std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint64_t U64(const unsigned char* p) {
    return static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
}

bool ReadAt(std::ifstream& in, std::uint64_t offset, unsigned char* out, std::size_t size) {
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

std::optional<AudioFileInfo> ReadWav(std::ifstream& in, std::uint64_t fileSize, std::string& error) {
    unsigned char header[12];
    if (!ReadAt(in, 0, header, sizeof header) || std::memcmp(header + 8, "WAVE", 4) != 0) {
        error = "not a WAVE file";
        return std::nullopt;
    }
    AudioFileInfo info;
    std::uint16_t format = 0;
    std::uint16_t blockAlign = 0;
    std::optional<std::uint32_t> factFrames;
    std::optional<std::uint64_t> dataBytes;
    std::uint64_t offset = 12;
    while (offset + 8 <= fileSize && !dataBytes) {
        unsigned char chunk[8];
        if (!ReadAt(in, offset, chunk, sizeof chunk)) break;
        const std::uint32_t size = U32(chunk + 4);
        const std::uint64_t body = offset + 8;
        const std::uint64_t available = fileSize - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            if (size < 16 || !ReadAt(in, body, fmt, sizeof fmt)) {
                error = "its fmt chunk is cut short";
                return std::nullopt;
            }
            format = U16(fmt);
            info.channels = U16(fmt + 2);
            info.sampleRate = static_cast<int>(U32(fmt + 4));
            blockAlign = U16(fmt + 12);
            info.bitsPerSample = U16(fmt + 14);
        } else if (std::memcmp(chunk, "fact", 4) == 0) {
            unsigned char frames[4];
            if (size >= 4 && ReadAt(in, body, frames, sizeof frames)) factFrames = U32(frames);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A file cut short (or written by a stream with no size) holds
            // what is there.
            dataBytes = (size == 0xFFFFFFFFu || size > available) ? available : size;
        }
        offset = body + size + (size & 1u);  // chunks are padded to even sizes
    }
    if (info.sampleRate <= 0 || info.channels <= 0 || blockAlign == 0) {
        error = "it has no usable fmt chunk";
        return std::nullopt;
    }
    if (!dataBytes) {
        error = "it has no data chunk";
        return std::nullopt;
    }
    const bool plain = format == 1 || format == 3 || format == 0xFFFE;
    if (!plain) info.bitsPerSample = 0;
    const double frames = (!plain && factFrames) ? static_cast<double>(*factFrames)
                                                 : static_cast<double>(*dataBytes / blockAlign);
    info.lengthSeconds = frames / info.sampleRate;
    return info;
}

std::optional<AudioFileInfo> ReadOgg(std::ifstream& in, std::uint64_t fileSize, std::string& error) {
    // The first page carries the Vorbis identification header.
    std::array<unsigned char, 27 + 255 + 30> first{};
    const std::size_t got = static_cast<std::size_t>(std::min<std::uint64_t>(first.size(), fileSize));
    if (!ReadAt(in, 0, first.data(), got) || got < 28) {
        error = "its first Ogg page is cut short";
        return std::nullopt;
    }
    const std::size_t packet = 27 + first[26];
    if (packet + 16 > got || first[packet] != 1 || std::memcmp(&first[packet + 1], "vorbis", 6) != 0) {
        error = "not an Ogg Vorbis file";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.channels = first[packet + 11];
    info.sampleRate = static_cast<int>(U32(&first[packet + 12]));
    if (info.sampleRate <= 0 || info.channels <= 0) {
        error = "its Vorbis header names no sample rate";
        return std::nullopt;
    }
    // The last page's granule position is the number of samples.
    const std::uint64_t tail = std::min<std::uint64_t>(fileSize, 65536);
    std::vector<unsigned char> end(static_cast<std::size_t>(tail));
    if (!ReadAt(in, fileSize - tail, end.data(), end.size())) {
        error = "cannot be read to its end";
        return std::nullopt;
    }
    for (std::size_t i = end.size() >= 14 ? end.size() - 14 : 0;; --i) {
        if (std::memcmp(&end[i], "OggS", 4) == 0) {
            const std::uint64_t granule = U64(&end[i + 6]);
            if (granule != ~std::uint64_t{0}) {
                info.lengthSeconds = static_cast<double>(granule) / info.sampleRate;
                return info;
            }
        }
        if (i == 0) break;
    }
    error = "it has no closing Ogg page";
    return std::nullopt;
}

}  // namespace

std::optional<AudioFileInfo> ReadAudioFileInfo(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = std::filesystem::is_directory(file, ec) ? "it is a folder, not a file" : "no such file";
        return std::nullopt;
    }
    const std::uint64_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    unsigned char magic[4];
    if (ec || !in || !ReadAt(in, 0, magic, sizeof magic)) {
        error = "cannot be read";
        return std::nullopt;
    }
    if (std::memcmp(magic, "RIFF", 4) == 0) return ReadWav(in, size, error);
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadOgg(in, size, error);
    error = "neither WAV nor Ogg";
    return std::nullopt;
}

}  // namespace platform
