#pragma once
// The note on what this version brings, shown once after an update. All of
// its content (the texts and the close button) is in its template.

#include "platform/scene/named.hpp"
#include "ui/common/dialog.hpp"

namespace sv {

class WhatsNewDialog : public platform::Named<WhatsNewDialog, Dialog> {};

}  // namespace sv
