#pragma once
// The templates of the game screen's three side dialogs, built for the
// layout record of the orientation the scene runs in:
//
//   the audience vote   slides in from the left, beside the answers;
//   the friend chat     slides in from the left too, like the audience;
//   the ladder of sums  slides in from the right, where a ladder is read.
//
// Each has its title, content and a "Закрыть" button; a tap beside the strip
// or Escape closes it as well.

#include <memory>

#include "ui/common/dialog.hpp"
#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

inline constexpr DialogPosition kAudienceDialogSide = DialogPosition::asideLeft;
inline constexpr DialogPosition kFriendDialogSide = DialogPosition::asideLeft;
inline constexpr DialogPosition kProgressListDialogSide = DialogPosition::asideRight;

std::unique_ptr<platform::SceneObject> BuildAskTheAudienceAsideDialog(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildAskFriendAsideDialog(const ScreenLayout& layout);
// The rows' numbers and sums come from the level record; a record that
// cannot be read leaves the sums empty (the game says why when it loads it).
std::unique_ptr<platform::SceneObject> BuildProgressListAsideDialog(const ScreenLayout& layout);

}  // namespace sv
