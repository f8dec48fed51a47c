#include "platform/ui/layout_rebuilder.hpp"

#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/component_cast.hpp"
#include "platform/ui/layout_interfaces.hpp"

namespace platform {
namespace {

void CalculateInputs(SceneObject& o, int axis) {
    if (!o.ActiveSelf()) return;
    for (const auto& child : o.Children()) CalculateInputs(*child, axis);
    for (const auto& c : o.Components()) {
        if (!c->Enabled()) continue;
        if (auto* e = ComponentAs<ILayoutElement>(c.get())) e->CalculateLayoutInput(axis);
    }
}

void SetLayouts(SceneObject& o, int axis) {
    if (!o.ActiveSelf()) return;
    // The object's own size first, then what it does to its children.
    for (bool self : {true, false}) {
        for (const auto& c : o.Components()) {
            if (!c->Enabled()) continue;
            auto* controller = ComponentAs<ILayoutController>(c.get());
            if (controller && controller->ControlsSelf() == self) controller->SetLayout(axis);
        }
    }
    for (const auto& child : o.Children()) SetLayouts(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(SceneObject& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

}  // namespace platform
