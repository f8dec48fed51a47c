#include "platform/net/picture_check.hpp"

#include <algorithm>

namespace platform {
namespace {
std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
int Be16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }
}  // namespace

std::optional<PictureHeader> PictureCheck::Read(const std::uint8_t* d, std::size_t n) {
    static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (n >= 24 && std::equal(kPng, kPng + 8, d)) {
        // The first chunk is IHDR: width and height, four bytes each.
        if (!(d[12] == 'I' && d[13] == 'H' && d[14] == 'D' && d[15] == 'R')) return std::nullopt;
        const std::uint32_t w = Be32(d + 16), h = Be32(d + 20);
        if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return std::nullopt;
        return PictureHeader{PictureHeader::Kind::Png, static_cast<int>(w), static_cast<int>(h)};
    }
    if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) {
        // Walk the markers up to the frame header (SOF0 ... SOF15 but DHT, JPG and DAC).
        std::size_t i = 2;
        while (i + 4 <= n) {
            if (d[i] != 0xFF) return std::nullopt;
            const std::uint8_t marker = d[i + 1];
            if (marker == 0xFF) {  // fill byte
                ++i;
                continue;
            }
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            const int length = Be16(d + i + 2);
            if (length < 2) return std::nullopt;
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                if (i + 9 > n) return std::nullopt;
                const int h = Be16(d + i + 5), w = Be16(d + i + 7);
                if (w == 0 || h == 0) return std::nullopt;
                return PictureHeader{PictureHeader::Kind::Jpeg, w, h};
            }
            if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // image data before any frame header
            i += 2 + static_cast<std::size_t>(length);
        }
    }
    return std::nullopt;
}

}  // namespace platform
