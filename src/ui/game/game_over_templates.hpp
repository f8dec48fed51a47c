#pragma once
// The game-over view and the trial dialog, built for one orientation's
// layout record. Objects are named after the fields that point at them.

#include <memory>

#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

// The view's whole tree on a canvas of its own (under the dialogs' canvas),
// inactive until the views manager shows it.
std::unique_ptr<platform::SceneObject> BuildGameOverView(const ScreenLayout& layout);
// The trial dialog's template.
std::unique_ptr<platform::SceneObject> BuildTryCollectionDialog(const ScreenLayout& layout);

}  // namespace sv
