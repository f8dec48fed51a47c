#pragma once
// The parents of the scene's dialogs and slide modals and their dimming
// layers. Each working scene has one holder laid out for portrait and one for
// landscape; the composition root activates the one it picks.

#include "core/service_locator.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/scene_object.hpp"

namespace sv {

class GUIHolder : public platform::Named<GUIHolder, platform::Component>, public IService {
public:
    platform::WeakRef<platform::SceneObject> _modalsHolder;
    platform::WeakRef<platform::SceneObject> _slideModalsHolder;
    platform::WeakRef<platform::SceneObject> _blackTint;
    platform::WeakRef<platform::SceneObject> _blackTintSlideModals;
};

}  // namespace sv
