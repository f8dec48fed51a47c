#pragma once

#include <memory>

#include "platform/scene/scene_object.hpp"
#include "ui/common/screen_layout.hpp"

namespace sv {

// "AboutGameDialog": a centred panel with the about note and «Круто!», which closes it.
std::unique_ptr<platform::SceneObject> BuildAboutGameDialog(const ScreenLayout& layout);

}  // namespace sv
