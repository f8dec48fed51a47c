#include "ui/game/loading_button_icon.hpp"

#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"

namespace sv {

void LoadingButtonIcon::Update() {
    if (_speed <= 0.0f) return;
    float& angle = Object().Transform().localRotation;
    // Each turn starts again from 0.
    angle = std::fmod(angle + 360.0f * platform::Runtime::Current().DeltaTime() / _speed, 360.0f);
}

}  // namespace sv
