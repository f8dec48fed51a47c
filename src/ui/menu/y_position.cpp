#include "ui/menu/y_position.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.hpp"

namespace sv {

YPosition::YPosition(float sink) {
    curve = [sink](float distance) { return -sink * std::min(1.0f, std::fabs(distance)); };
}

void YPosition::OnTransition(platform::SceneObject& panel, float value) {
    if (platform::SceneObject* row = panel.Parent()) row->Transform().anchoredPosition.y = 0.0f;
    panel.Transform().anchoredPosition.y = value;
}

}  // namespace sv
