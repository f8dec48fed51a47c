#include "platform/fx/pixel_drawing.hpp"

namespace platform {

std::uint64_t PixelKey(const void* owner) {
    // Label keys are small object ids; pictures keep to the top half of the range.
    return (std::uint64_t{1} << 63) | static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner));
}

void DrawPixelImage(Renderer& renderer, std::uint64_t key, std::uint64_t version, const PixelImage& image,
                    const Placement& where, Color tint) {
    if (image.Empty() || where.size.x <= 0 || where.size.y <= 0 || tint.a == 0) return;
    renderer.DrawPixels(key, version, image, where, tint);
}

}  // namespace platform
