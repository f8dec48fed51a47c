#pragma once
// Opacity, interactivity and pointer blocking for a whole subtree. Each flag
// multiplies down the tree: a group at alpha 0.5 inside one at 0.5 draws at
// 0.25; one non-interactable group disables every control below it; a group
// that does not block lets the pointer (and bound keys) through to what is
// beneath. Opacity does not change blocking: an invisible blocking layer
// still catches the pointer.
//
// The opacity stays within 0 (hidden) and 1 (opaque) however it is written,
// so an easing that overshoots (back, elastic) holds at the ends instead of
// making a group brighter than opaque or flipping the sign of the product:
//
//   group.alpha = 0.0f;                                          // at once
//   Tween::Fade(group, 1.0f, 0.8f).SetEase(Ease::OutExpo);       // over time

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace platform {

// A share between 0 and 1; anything outside is held at the nearer end and a
// value that is not a number counts as 0.
class UnitFloat {
public:
    constexpr UnitFloat(float value = 1.0f) : _value(Clamp(value)) {}  // NOLINT: reads and writes like a float
    constexpr UnitFloat& operator=(float value) {
        _value = Clamp(value);
        return *this;
    }
    constexpr operator float() const { return _value; }  // NOLINT

private:
    static constexpr float Clamp(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
    float _value;
};

class CanvasGroup : public Named<CanvasGroup, Component> {
public:
    UnitFloat alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The group's own opacity (what Tween::Fade drives); the drawn opacity is
    // this times the groups above, unless ignoreParentGroups.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
};

}  // namespace platform
