#pragma once
// A plate of one flat colour with round corners that stay round at any size
// (a chat bubble grows with its text): four discs at the corners and two
// bands between them, each drawn at its own size, so nothing is stretched
// out of shape. It lies behind its parent's content and takes no part in the
// parent's layout.

#include <string>

#include "platform/render/color.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

platform::SceneObject& RoundedPlate(platform::SceneObject& parent, const std::string& name, platform::Color color,
                                    float radius);

}  // namespace sv
