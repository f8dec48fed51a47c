#pragma once
// The four tutorial dialogs' templates, built for one orientation's layout
// record: the landscape kinds play the landscape miniature, the portrait
// kinds the portrait one, each scaled to fit the screen it opens on.

#include <memory>

#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

inline constexpr const char* kTutorialCollectionsTemplate = "Tutorials/[Modal] Tutorial Select Collections X";
inline constexpr const char* kTutorialCollectionsPortraitTemplate =
    "Tutorials/[Modal] Tutorial Select Collections Portrait X";
inline constexpr const char* kTutorialLifelinesTemplate = "Tutorials/[Modal] Tutorial Select Lifelines X";
inline constexpr const char* kTutorialLifelinesPortraitTemplate =
    "Tutorials/[Modal] Tutorial Select Lifelines Portrait X";

std::unique_ptr<platform::SceneObject> BuildTutorialSelectCollectionDialog(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildTutorialSelectCollectionDialogPortrait(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildTutorialSelectLifelinesDialog(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildTutorialSelectLifelinesDialogPortrait(const ScreenLayout& layout);

}  // namespace sv
