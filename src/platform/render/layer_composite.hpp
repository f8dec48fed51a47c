#pragma once
// Laying a layer's picture over a surface. A layer is drawn, as SDL's BLEND
// mode draws, into pixels cleared to transparent black, which leaves its
// colours multiplied by its opacity (premultiplied alpha); so it goes over
// the surface as premultiplied "over": the colour plus what shows through.
// An opaque layer pixel replaces what is there, exactly as the same pictures
// drawn straight onto the surface would have made it.
//
// 32-bit ARGB (0xAARRGGBB), the target straight alpha as SDL keeps it.
// Nothing here knows SDL.

#include "platform/render/software_blit.hpp"

namespace platform::layer_composite {

// Lays `layer` over `target` with its top-left pixel at (x, y), only inside
// `clip` (target pixels).
void Over(const software_blit::ConstPixels& layer, software_blit::Pixels& target, int x, int y,
          const software_blit::PixelRect& clip);

}  // namespace platform::layer_composite
