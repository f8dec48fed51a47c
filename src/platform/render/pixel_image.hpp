#pragma once
// A picture made or changed on the CPU: width × height pixels, four bytes
// each (red, green, blue, alpha; straight alpha), rows from the top. The
// dissolve writes one every frame it changes; a downloaded picture is one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/color.hpp"

namespace platform {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    PixelImage() = default;
    PixelImage(int w, int h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0), rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

    bool Empty() const { return width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4; }
    Color At(int x, int y) const {
        const std::size_t i = Offset(x, y);
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void Set(int x, int y, Color c) {
        const std::size_t i = Offset(x, y);
        rgba[i] = c.r;
        rgba[i + 1] = c.g;
        rgba[i + 2] = c.b;
        rgba[i + 3] = c.a;
    }
};

}  // namespace platform
