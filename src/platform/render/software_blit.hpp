#pragma once
// A picture drawn scaled and turned straight into a CPU surface, in one pass:
// each output pixel looks up its place in the picture (bilinear, the
// picture's edges held), takes the tint and the opacity, and blends over
// what is there as SDL's BLEND mode does. SDL's software renderer makes a
// turned copy through temporary surfaces, which costs a good deal more for the
// same pixels (the carousel's turning covers: 25 ms a frame, 18.5 with this).
//
// Both surfaces are 32-bit ARGB (0xAARRGGBB in a std::uint32_t), straight
// (not premultiplied) alpha. Nothing here knows SDL.

#include <cstdint>

namespace platform::software_blit {

struct Pixels {
    std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // in pixels
};

struct ConstPixels {
    const std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // in pixels
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Destination {
    float x = 0, y = 0, w = 0, h = 0;  // the box the whole picture fills, in output pixels
    float angle = 0;                   // degrees, clockwise on the screen, about the box's middle
    bool flipX = false;                // mirrored left to right before turning
};

struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Draws `source` into `target` over `where`, only inside `clip` (in target
// pixels; pass the whole target for none). Nothing is drawn for an empty box
// or picture.
void Draw(const ConstPixels& source, Pixels& target, const Destination& where, const PixelRect& clip, Tint tint);

}  // namespace platform::software_blit
