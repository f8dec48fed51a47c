#pragma once
// Marks a subtree that is often still while it moves as a whole (a cover
// waiting beside the centre of a carousel). Where the renderer has layers:
//   - standing, from the second frame it stays the same, its pixels on the
//     frame are kept as it left them and put back while what lies beneath
//     them is unchanged, instead of drawing its parts again (exact);
//   - meanwhile a picture of it is made, a band of rows a frame, and while
//     it slides it is laid over the frame whole, until something in it
//     changes. A picture so reused may land up to a pixel from where its
//     parts would have been drawn one by one (each part's position is
//     rounded to the pixel on its own), and a translucent part's blend is
//     rounded once instead of at each part: a moving frame may differ by
//     that, a standing one never.
// While it changes every frame it is drawn as any other subtree.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace platform {

class CachedPicture : public Named<CachedPicture, Component> {};

}  // namespace platform
