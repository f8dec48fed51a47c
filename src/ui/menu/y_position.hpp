#pragma once
// The carousel's transition effect: every cover off the centre sits lower
// than the centred one, by the value the curve makes of its distance.

#include "platform/ui/scroll_snap.hpp"

namespace sv {

class YPosition : public platform::ScrollSnapTransitionEffect {
public:
    // Covers one panel away sink by `sink` canvas units, further ones no more.
    explicit YPosition(float sink);
    // The panel's row stays on its line; the panel moves to (its x, value).
    void OnTransition(platform::SceneObject& panel, float value) override;
};

}  // namespace sv
