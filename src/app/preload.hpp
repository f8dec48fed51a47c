#pragma once
// The start-up scene's one component: sets the frame rate, fixes the screen
// orientation (on the very first run from the screen's shape) and opens the
// menu.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class Preload : public platform::Named<Preload, platform::Component> {
public:
    int _targetFrameRate = 60;

protected:
    void Start() override;
};

}  // namespace sv
