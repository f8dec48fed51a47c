#pragma once
// Opacity, interactivity and pointer blocking for a whole subtree. Each flag
// multiplies down the tree: a group at alpha 0.5 inside one at 0.5 draws at
// 0.25; one non-interactable group disables every control below it; a group
// that does not block lets the pointer (and bound keys) through to what is
// beneath. Opacity does not change blocking: an invisible blocking layer
// still catches the pointer.

#include "platform/scene/component.hpp"

namespace platform {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    std::string_view TypeName() const override { return "CanvasGroup"; }
};

}  // namespace platform
