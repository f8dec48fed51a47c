#pragma once
// The settings side dialog's template, built for one orientation's layout
// record. Objects are named after the fields that point at them.

#include <memory>

#include "ui/common/dialog.hpp"
#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

// The side the settings slide in from.
inline constexpr DialogPosition kSettingsDialogSide = DialogPosition::asideRight;

std::unique_ptr<platform::SceneObject> BuildSettingAsideDialog(const ScreenLayout& layout);

}  // namespace sv
