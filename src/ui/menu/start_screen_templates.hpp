#pragma once
// The start screen and the what's-new note, built for one orientation's
// layout record. Objects are named after the fields that point at them.

#include <memory>

#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

// The view's whole tree on a canvas of its own (under the dialogs' canvas),
// inactive until the views manager shows it.
std::unique_ptr<platform::SceneObject> BuildStartScreenView(const ScreenLayout& layout);
// The what's-new dialog's template: what this version brings.
std::unique_ptr<platform::SceneObject> BuildWhatsNewDialog(const ScreenLayout& layout);

}  // namespace sv
