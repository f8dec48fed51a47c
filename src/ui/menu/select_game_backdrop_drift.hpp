#pragma once
// The collection selection's backdrop drifts a little against the carousel,
// a few canvas units per cover, so the covers seem to pass in front of a
// deeper stage. The backdrop is larger than the screen by `reach` on each
// side and never shows its edge.

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class ScrollSnap;
}

namespace sv {

class SelectGameBackdropDrift : public platform::Named<SelectGameBackdropDrift, platform::Component> {
public:
    // Set by the template.
    platform::WeakRef<platform::ScrollSnap> carousel;
    float unitsPerPanel = 16.0f;  // against the carousel's motion
    float reach = 32.0f;          // the most it moves either way

    // Where the backdrop stands for a carousel position (in panels) among `panels`.
    static float OffsetFor(float position, int panels, float unitsPerPanel, float reach);

protected:
    void Update() override;
};

}  // namespace sv
