#pragma once
// Marks a subtree that is often still while it moves as a whole (a cover
// waiting beside the centre of a carousel): where the renderer has layers,
// once its pictures have stayed the same for a frame they are drawn into one
// picture of its own, which later frames lay over the frame whole, wherever
// the subtree has moved, until something in it changes. While it changes
// every frame it is drawn as any other subtree.
//
// A picture reused while the subtree slides may land up to a pixel from
// where its parts would have been drawn one by one (each part's position is
// rounded to the pixel on its own); once the subtree stands still it is made
// again where it stands, so a still frame is the same either way.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace platform {

class CachedPicture : public Named<CachedPicture, Component> {};

}  // namespace platform
