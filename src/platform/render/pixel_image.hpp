#pragma once
// A picture made on the CPU (a dissolving cover, a generated texture): 32-bit
// ARGB pixels (0xAARRGGBB, straight alpha), row after row, width × height.

#include <cstdint>
#include <vector>

namespace platform {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    PixelImage() = default;
    PixelImage(int w, int h, std::uint32_t fill = 0)
        : width(w > 0 ? w : 0), height(h > 0 ? h : 0), argb(static_cast<std::size_t>(width) * height, fill) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint32_t& At(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
    static std::uint8_t Alpha(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); }
};

}  // namespace platform
