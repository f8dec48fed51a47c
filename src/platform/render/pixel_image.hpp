#pragma once
// PixelImage, the picture made on the CPU that Renderer::DrawPixels shows,
// lives with the effects that make it (fx/pixel_image.hpp).

#include "platform/fx/pixel_image.hpp"
