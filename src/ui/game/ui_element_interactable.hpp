#pragma once
// A piece of the screen that can be made usable and unusable as a whole.

namespace sv {

class IUIElementInteractable {
public:
    virtual ~IUIElementInteractable() = default;
    virtual void EnableUIElement() = 0;
    virtual void DisableUIElement() = 0;
};

}  // namespace sv
