#pragma once
// A scene comes in out of the stage colour instead of cutting: a screen-wide
// layer over everything of the game fades from opaque to clear in 0.3 s and
// then switches itself off. It never takes the pointer or a key, so a player
// who taps at once reaches the screen beneath.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class World;
}

namespace sv {

class SceneFade : public platform::Named<SceneFade, platform::Component> {
public:
    static constexpr float kDuration = 0.3f;
    static constexpr int kSortingOrder = 500;  // over the dialogs, under the game-services screens and ads

    // The layer as its own scene object, built with the scene.
    static SceneFade& Build(platform::World& world);

protected:
    void Start() override;
};

}  // namespace sv
