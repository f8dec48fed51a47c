#pragma once
// The game's own about note as a dialog of its own: title, text and a button
// that closes it, all in its template. The start screen shows the same words
// in a simple dialog; this one stands ready for any screen that wants it.

#include "platform/scene/named.hpp"
#include "ui/common/dialog.hpp"

namespace sv {

class AboutGameDialog : public platform::Named<AboutGameDialog, Dialog> {};

}  // namespace sv
