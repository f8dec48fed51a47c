#pragma once
// Showing a PixelImage through the renderer's streaming textures: uploaded
// again only when the version changes, so the CPU work is paid once per
// change, not per frame.

#include <cstdint>

#include "platform/render/pixel_image.hpp"
#include "platform/render/renderer.hpp"

namespace platform {

// Draws the image over `where`, multiplied by `tint` (its alpha included);
// nothing when there is nothing to see.
void DrawPixelImage(Renderer& renderer, std::uint64_t key, std::uint64_t version, const PixelImage& image,
                    const Placement& where, Color tint);

// A key for a component's picture (stable while the component lives).
std::uint64_t PixelKey(const void* owner);

}  // namespace platform
