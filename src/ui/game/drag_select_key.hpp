#pragma once
// A key bound to a drag selector's token: Left and Right carry the token
// from target to target, Return lets it go. It sits on the token's object,
// so like a click it works only where the pointer could reach the token
// (not under a dimming layer, not while the token cannot be caught). It has
// no look of its own and Tab does not stop on it.

#include <functional>

#include "platform/scene/named.hpp"
#include "platform/ui/selectable.hpp"

namespace sv {

class DragSelectKey : public platform::Named<DragSelectKey, platform::Selectable> {
public:
    DragSelectKey() {
        transition = Transition::None;
        focusable = false;
    }

    std::function<void()> onPress;

    void OnKeyPressed() override {
        if (onPress) onPress();
    }
};

}  // namespace sv
