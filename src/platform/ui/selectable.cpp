#include "platform/ui/selectable.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"

namespace platform {

bool Selectable::BoundTo(Key key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = &Object(); o; o = o->Parent()) {
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) {
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    }
    return true;
}

Selectable::Look Selectable::CurrentLook() const {
    if (!IsInteractable()) return Look::Disabled;
    return _pressed && _pointerInside ? Look::Pressed : Look::Normal;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return Object().GetComponent<Graphic>();
}

void Selectable::ApplyLook() {
    Graphic* g = Target();
    if (!g) return;
    const Look look = CurrentLook();
    switch (transition) {
        case Transition::None: break;
        case Transition::ColorTint:
            g->transitionTint = look == Look::Disabled ? disabledColor : look == Look::Pressed ? pressedColor : normalColor;
            break;
        case Transition::SpriteSwap:
            if (auto* image = dynamic_cast<Image*>(g)) {
                image->overrideSprite = look == Look::Disabled ? disabledSprite
                                        : look == Look::Pressed ? pressedSprite
                                                                : Sprite();
            }
            break;
    }
}

}  // namespace platform
