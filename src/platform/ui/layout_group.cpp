#include "platform/ui/layout_group.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/layout_utility.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {

std::vector<SceneObject*> LayoutGroup::Children() const {
    std::vector<SceneObject*> out;
    for (const auto& child : Object().Children()) {
        if (!LayoutUtility::Ignored(*child)) out.push_back(child.get());
    }
    return out;
}

void LayoutGroup::ChildSizes(const SceneObject& child, int axis, float& min, float& preferred, float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        min = preferred = RectGeometry::Size(child)[axis];
        flexible = 0.0f;
    } else {
        min = LayoutUtility::MinSize(child, axis);
        preferred = LayoutUtility::PreferredSize(child, axis);
        flexible = LayoutUtility::FlexibleSize(child, axis);
    }
    if (expand) flexible = std::max(flexible, 1.0f);
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const bool across = _vertical != (axis == 1);  // the children stand side by side across this axis
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
    const auto children = Children();
    for (SceneObject* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    _min[axis] = totalMin;
    _preferred[axis] = std::max(totalMin, totalPreferred);
    _flexible[axis] = totalFlexible;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    const float surplus = RectGeometry::Size(Object())[axis] - (requiredWithoutPadding + pad);
    const float alignment = axis == 0 ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

void LayoutGroup::Place(SceneObject& child, int axis, float pos, float size, bool setSize) const {
    RectTransform& t = child.Transform();
    // A child the group does not size keeps the size it shows, whatever its
    // anchors were.
    if (!setSize) t.sizeDelta[axis] = RectGeometry::Size(child)[axis];
    // Children hang from the group's top-left corner.
    t.anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    t.anchorMax[axis] = t.anchorMin[axis];
    if (setSize) t.sizeDelta[axis] = size;
    const float s = setSize ? size : t.sizeDelta[axis];
    t.anchoredPosition[axis] = axis == 0 ? pos + s * t.pivot.x : -pos - s * (1.0f - t.pivot.y);
}

void LayoutGroup::SetLayout(int axis) {
    const float size = RectGeometry::Size(Object())[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = axis == 0 ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);
    const bool across = _vertical != (axis == 1);
    const auto children = Children();
    if (across) {
        const float inner = size - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
        for (SceneObject* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, min, preferred, flexible);
            const float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                Place(*child, axis, start, required, true);
            } else {
                const float offset = (required - RectGeometry::Size(*child)[axis]) * alignment;
                Place(*child, axis, start + offset, 0, false);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0.0f, minToPreferred = 0.0f;
    const float surplus = size - _preferred[axis];
    if (surplus > 0) {
        if (_flexible[axis] == 0) pos = StartOffset(axis, _preferred[axis] - (axis == 0 ? padding.left + padding.right
                                                                                      : padding.top + padding.bottom));
        else flexMultiplier = surplus / _flexible[axis];
    }
    if (_min[axis] != _preferred[axis]) minToPreferred = std::clamp((size - _min[axis]) / (_preferred[axis] - _min[axis]), 0.0f, 1.0f);
    for (SceneObject* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexMultiplier;
        if (control) {
            Place(*child, axis, pos, childSize, true);
        } else {
            const float offset = (childSize - RectGeometry::Size(*child)[axis]) * alignment;
            Place(*child, axis, pos + offset, 0, false);
        }
        pos += childSize + spacing;
    }
}

}  // namespace platform
