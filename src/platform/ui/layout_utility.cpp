#include "platform/ui/layout_utility.hpp"

#include <algorithm>
#include <functional>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/component_cast.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_interfaces.hpp"

namespace platform {
namespace {

// The highest priority's largest answer; 0 when nobody answers.
float Query(const SceneObject& object, const std::function<float(const ILayoutElement&)>& ask) {
    int bestPriority = -1000;
    float best = 0.0f;
    bool any = false;
    for (const auto& c : object.Components()) {
        if (!c->Enabled()) continue;
        const ILayoutElement* e = ComponentAs<ILayoutElement>(c.get());
        if (!e) continue;
        const float v = ask(*e);
        if (v < 0) continue;
        if (!any || e->LayoutPriority() > bestPriority) {
            bestPriority = e->LayoutPriority();
            best = v;
            any = true;
        } else if (e->LayoutPriority() == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::MinSize(const SceneObject& o, int axis) {
    return Query(o, [axis](const ILayoutElement& e) { return e.MinSize(axis); });
}

float LayoutUtility::PreferredSize(const SceneObject& o, int axis) {
    return std::max(MinSize(o, axis), Query(o, [axis](const ILayoutElement& e) { return e.PreferredSize(axis); }));
}

float LayoutUtility::FlexibleSize(const SceneObject& o, int axis) {
    return Query(o, [axis](const ILayoutElement& e) { return e.FlexibleSize(axis); });
}

bool LayoutUtility::Ignored(const SceneObject& o) {
    if (!o.ActiveSelf()) return true;
    auto* e = o.GetComponent<LayoutElement>();
    return e && e->Enabled() && e->ignoreLayout;
}

}  // namespace platform
