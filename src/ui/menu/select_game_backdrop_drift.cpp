#include "ui/menu/select_game_backdrop_drift.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/scroll_snap.hpp"

namespace sv {

float SelectGameBackdropDrift::OffsetFor(float position, int panels, float unitsPerPanel, float reach) {
    if (panels < 2) return 0.0f;
    const float middle = static_cast<float>(panels - 1) * 0.5f;
    return std::clamp(-(position - middle) * unitsPerPanel, -reach, reach);
}

void SelectGameBackdropDrift::Update() {
    const platform::ScrollSnap* snap = carousel.Get();
    if (!snap) return;
    Object().Transform().anchoredPosition.x =
        OffsetFor(snap->ScrollPosition(), snap->NumberOfPanels(), unitsPerPanel, reach);
}

}  // namespace sv
