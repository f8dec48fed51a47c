#include "audio/audio_entity.hpp"

namespace sv {

void AudioEntity::DestroyAfter(double seconds) {
    StartRoutine(DestroyRoutine(seconds, platform::WeakRef<platform::SceneObject>(&Object())));
}

platform::Routine AudioEntity::DestroyRoutine(double seconds, platform::WeakRef<platform::SceneObject> target) {
    co_await platform::Wait(seconds);
    if (platform::SceneObject* object = target.Get()) platform::SceneObject::Destroy(*object);
}

}  // namespace sv
