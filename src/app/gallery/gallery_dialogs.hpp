#pragma once
// The gallery's own dialogs, one class per placement (each type keeps one
// template), opened from the dialogs section so their motion can be watched.

#include <memory>

#include "platform/scene/named.hpp"
#include "ui/common/dialog.hpp"
#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv::gallery {

class GalleryCenterDialog : public platform::Named<GalleryCenterDialog, Dialog> {};
class GalleryLeftDialog : public platform::Named<GalleryLeftDialog, Dialog> {};
class GalleryRightDialog : public platform::Named<GalleryRightDialog, Dialog> {};

std::unique_ptr<platform::SceneObject> BuildCenterDialog(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildLeftDialog(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildRightDialog(const ScreenLayout& layout);

// The section with a button per dialog.
void BuildDialogsSection(platform::SceneObject& page);

}  // namespace sv::gallery
