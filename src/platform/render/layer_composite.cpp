#include "platform/render/layer_composite.hpp"

#include <algorithm>
#include <cstdint>

namespace platform::layer_composite {

void Over(const software_blit::ConstPixels& layer, software_blit::Pixels& target, int x, int y,
          const software_blit::PixelRect& clip) {
    const int x0 = std::max({x, clip.x, 0}), y0 = std::max({y, clip.y, 0});
    const int x1 = std::min({x + layer.width, clip.x + clip.w, target.width});
    const int y1 = std::min({y + layer.height, clip.y + clip.h, target.height});
    for (int py = y0; py < y1; ++py) {
        const std::uint32_t* s = layer.data + static_cast<std::ptrdiff_t>(py - y) * layer.pitch - x;
        std::uint32_t* d = target.data + static_cast<std::ptrdiff_t>(py) * target.pitch;
        for (int px = x0; px < x1; ++px) {
            const std::uint32_t sp = s[px];
            const std::uint32_t sa = sp >> 24;
            if (sa == 0xFFu) {
                d[px] = sp;
                continue;
            }
            if (sp == 0) continue;
            // Each channel as colour + what is there * (255 - alpha) / 255,
            // rounded: (v + 128 + ((v + 128) >> 8)) >> 8 divides by 255 exactly
            // for v < 65536. Rounding in the layer may leave a colour a step
            // above its alpha, so the sum is held at 255.
            const std::uint32_t keep = 255 - sa, dp = d[px];
            std::uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t v = ((dp >> shift) & 0xFFu) * keep + 128u;
                v = ((v + (v >> 8)) >> 8) + ((sp >> shift) & 0xFFu);
                out |= std::min(v, 255u) << shift;
            }
            d[px] = out;
        }
    }
}

}  // namespace platform::layer_composite
