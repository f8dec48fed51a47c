#pragma once
// The common part of the controls (Button, Toggle, Slider): interactable
// (together with the canvas groups above), the look of the target graphic in
// the normal, pressed and disabled states (a colour tint or a sprite swap),
// and keys bound to the control. A bound key presses the control only where
// the pointer could reach it: what a blocking layer covers, a key cannot press.

#include <vector>

#include "platform/input/input_event.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

class Selectable : public Component {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class Look { Normal, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    WeakRef<Graphic> targetGraphic;  // nothing: the Graphic on this object
    Color normalColor{255, 255, 255, 255};
    Color pressedColor{200, 200, 200, 255};
    Color disabledColor{200, 200, 200, 128};
    Sprite pressedSprite;   // sprite swap
    Sprite disabledSprite;  // sprite swap
    std::vector<Key> keys;
    // Whether Tab stops on it (not on an invisible area that only catches taps).
    bool focusable = true;

    void BindKey(Key key) { keys.push_back(key); }
    bool BoundTo(Key key) const;

    // Own flag and every canvas group above (until one ignores its parents).
    bool IsInteractable() const;
    // Held down by a pointer (even one that has slid off it).
    bool IsPressed() const { return _pressed; }
    // Pressed while held and the pointer is over it; a finger sliding off
    // shows the normal look again (and releasing there is no click).
    Look CurrentLook() const;

    // The UI system calls these.
    void ApplyLook();
    virtual void OnKeyPressed() {}
    void SetPressed(bool pressed) {
        _pressed = pressed;
        _pointerInside = true;
    }
    void SetPointerInside(bool inside) { _pointerInside = inside; }

protected:
    Graphic* Target() const;

private:
    bool _pressed = false;
    bool _pointerInside = true;
};

}  // namespace platform
