#include "platform/fx/pixel_drawing.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// Cells of the mosaic: at most this many output pixels a side.
constexpr float kCellPixels = 6.0f;

std::uint8_t Mul(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }
}  // namespace

std::uint64_t PixelKey(const void* owner) {
    // Label keys are small object ids; pictures keep to the top half of the range.
    return (std::uint64_t{1} << 63) | static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner));
}

void DrawPixelImage(Renderer& renderer, std::uint64_t key, std::uint64_t version, const PixelImage& image,
                    const Placement& where, Color tint) {
    if (image.Empty() || where.size.x <= 0 || where.size.y <= 0 || tint.a == 0) return;
    if (auto* sink = dynamic_cast<PixelSink*>(&renderer)) {
        sink->DrawPixels(key, version, image, where, tint);
        return;
    }
    const int cols = std::clamp(static_cast<int>(std::ceil(where.size.x / kCellPixels)), 1, image.width);
    const int rows = std::clamp(static_cast<int>(std::ceil(where.size.y / kCellPixels)), 1, image.height);
    const Vec2 cell{where.size.x / static_cast<float>(cols), where.size.y / static_cast<float>(rows)};
    const float r = where.rotation * 3.14159265358979f / 180.0f;  // clockwise on screen (y down)
    const float cs = std::cos(r), sn = std::sin(r);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const int sx = std::min(image.width - 1, static_cast<int>((static_cast<float>(col) + 0.5f) * static_cast<float>(image.width) / static_cast<float>(cols)));
            const int sy = std::min(image.height - 1, static_cast<int>((static_cast<float>(row) + 0.5f) * static_cast<float>(image.height) / static_cast<float>(rows)));
            Color c = image.At(where.flipX ? image.width - 1 - sx : sx, sy);
            c = {Mul(c.r, tint.r), Mul(c.g, tint.g), Mul(c.b, tint.b), Mul(c.a, tint.a)};
            if (c.a == 0) continue;
            const Vec2 local{(static_cast<float>(col) + 0.5f) * cell.x - where.size.x * 0.5f,
                             (static_cast<float>(row) + 0.5f) * cell.y - where.size.y * 0.5f};
            const Vec2 at{where.center.x + local.x * cs - local.y * sn, where.center.y + local.x * sn + local.y * cs};
            // A hair larger, so no seams show between cells.
            renderer.FillRect(Placement{at, {cell.x + 0.5f, cell.y + 0.5f}, where.rotation, false}, c);
        }
    }
}

}  // namespace platform
