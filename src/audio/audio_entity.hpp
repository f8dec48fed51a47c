#pragma once
// Rides on every one-shot sound object and removes it once its clip is over.

#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/scene_object.hpp"

namespace sv {

class AudioEntity : public platform::Named<AudioEntity, platform::Component> {
public:
    // Waits the seconds, then destroys this sound object if it still exists.
    void DestroyAfter(double seconds);

private:
    static platform::Routine DestroyRoutine(double seconds, platform::WeakRef<platform::SceneObject> target);
};

}  // namespace sv
