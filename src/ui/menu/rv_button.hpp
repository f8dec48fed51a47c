#pragma once
// The logo's button. The platform's button already reports pointer-down and
// pointer-up (onPointerDown, onPointerUp: AddListener and RemoveListener),
// each raised after its own handling of the press, and a press that began is
// always released; RvButton is that button under the class name the logo's
// press feedback looks for on its object.

#include "platform/scene/named.hpp"
#include "platform/ui/button.hpp"

namespace sv {

class RvButton : public platform::Named<RvButton, platform::Button> {};

}  // namespace sv
