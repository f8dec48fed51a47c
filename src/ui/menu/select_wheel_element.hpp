#pragma once
// The wheel's picture: closed while the focused collection is for sale with
// no trial games, opened while it is playable. The opened wheel turns a gold
// curl inside it; once a collection is chosen its miniature cover takes the
// curl's place, and a click on the miniature drops the choice and goes back
// to the carousel.
//
// A collection without a miniature template gets a plain one (its title on a
// round plate) and one log line.

#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/tween/tween.hpp"
#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

class EventBus;
struct GameThemeSelectedSignal;
struct GameThemeDeselectedSignal;

class SelectWheelElement : public platform::Named<SelectWheelElement, platform::Component> {
public:
    // Set by the template.
    platform::WeakRef<platform::SceneObject> closedWheel;
    platform::WeakRef<platform::SceneObject> openedWheel;
    platform::WeakRef<platform::SceneObject> openedWheelCurl;
    float miniatureSize = 300.0f;  // the plain miniature's diameter

    void Open();
    void Close();

    void ShowGameCover(const GameThemeSelectedSignal& signal);
    void DestroyGameCover(const GameThemeDeselectedSignal& signal);

    platform::SceneObject* Miniature() const { return _gameCover.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    EventBus* _eventBus = nullptr;
    platform::Tween _curlRotation;
    platform::WeakRef<platform::SceneObject> _gameCover;
    Subscriptions _subscriptions;
};

}  // namespace sv
