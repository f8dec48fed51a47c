#pragma once
// Showing a PixelImage. A renderer that implements PixelSink uploads it into
// a streaming texture kept under a key (uploaded again only when the version
// changes: the CPU work is paid once per change, not per frame). A renderer
// without one still shows the picture, as a mosaic of filled cells.

#include <cstdint>

#include "platform/fx/pixel_image.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

class PixelSink {
public:
    virtual ~PixelSink() = default;
    virtual void DrawPixels(std::uint64_t key, std::uint64_t version, const PixelImage& image, const Placement& where,
                            Color tint) = 0;
};

// Draws the image over `where`, multiplied by `tint` (its alpha included).
void DrawPixelImage(Renderer& renderer, std::uint64_t key, std::uint64_t version, const PixelImage& image,
                    const Placement& where, Color tint);

// A key for a component's picture (stable while the component lives).
std::uint64_t PixelKey(const void* owner);

}  // namespace platform
