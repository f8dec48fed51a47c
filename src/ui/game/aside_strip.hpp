#pragma once
// What the three side dialogs of the game screen share: the strip's padding
// and alignment, the title with its note, and the close button.

#include <string>

#include "platform/ui/text_anchor.hpp"
#include "ui/common/dialog_frame.hpp"

namespace platform {
class Button;
}

namespace sv {

// The strip's column, padded and aligned for the game dialogs.
void ShapeStrip(DialogFrame& frame, const ScreenLayout& layout, platform::TextAnchor align);
// The title and the note under it.
void StripTitle(DialogFrame& frame, const ScreenLayout& layout, const std::string& title, const std::string& note);
// Until a side dialog first opens, its strip and the area beside it lie over
// the game screen unseen; this lets the pointer through them (the opening
// takes the pointer back when it ends). Call after Dialog::Init.
void LetPointerThroughUntilShown(Dialog& dialog);
// "Закрыть", at the foot of the strip.
platform::Button& StripCloseButton(DialogFrame& frame, const ScreenLayout& layout);

}  // namespace sv
