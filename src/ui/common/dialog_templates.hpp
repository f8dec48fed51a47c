#pragma once
// The build functions of the shared dialog and button templates: the simple
// dialog, the code-built button and its icons.

#include <memory>

#include "platform/resources/sprite.hpp"
#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

std::unique_ptr<platform::SceneObject> BuildSimpleDialog(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildSimpleButton(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildButtonIcon(const ScreenLayout& layout, const platform::Sprite& icon);

}  // namespace sv
