#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {

void Slider::SetValue(float value, bool notify) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    if (value == _value) {
        UpdateVisuals();
        return;
    }
    _value = value;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t, bool notify) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f), notify);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    if (SceneObject* fill = fillRect.Get()) {
        RectTransform& f = fill->Transform();
        f.anchorMin[axis] = 0.0f;
        f.anchorMax[axis] = t;
    }
    if (SceneObject* handle = handleRect.Get()) {
        RectTransform& h = handle->Transform();
        h.anchorMin[axis] = t;
        h.anchorMax[axis] = t;
        h.anchoredPosition[axis] = 0.0f;
    }
}

void Slider::FollowPointer(Vec2 screenPoint) {
    const Rect r = RectGeometry::LocalRect(Object());
    const Vec2 local = RectGeometry::ScreenToLocal(Object(), screenPoint);
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const float length = axis == 0 ? r.width : r.height;
    if (length <= 0) return;
    const float start = axis == 0 ? r.x : r.y;
    SetNormalizedValue((local[axis] - start) / length);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    if (!IsInteractable()) return;
    SetPressed(true);
    ApplyLook();
    FollowPointer(e.position);
}

void Slider::OnPointerUp(const PointerEventData&) {
    SetPressed(false);
    ApplyLook();
}

void Slider::OnBeginDrag(const PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnEndDrag(const PointerEventData&) {}

bool Slider::AcceptsDrag(Vec2 m) const {
    const bool mostlyAcross = std::fabs(m.x) >= std::fabs(m.y);
    return direction == Direction::LeftToRight ? mostlyAcross : !mostlyAcross;
}

}  // namespace platform
