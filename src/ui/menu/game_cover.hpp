#pragma once
// The root of every collection cover in the carousel. A cover starts
// darkened and unclickable; the carousel lightens the centred one (Enable)
// and darkens the one that leaves the centre (Disable), so only the centred
// cover can be chosen. A click on it publishes GameCoverClickedSignal; the
// wheel decides what the current collection allows.
//
// PlainGameCover is the cover a collection gets while it has no cover
// template of its own: its title and description on a plate of the game's
// look.

#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Button;
class CanvasGroup;
}  // namespace platform

namespace sv {

class EventBus;

class GameCover : public platform::Named<GameCover, platform::Component> {
public:
    // Set by the template.
    platform::WeakRef<platform::CanvasGroup> darken;  // opaque: the cover is darkened
    platform::WeakRef<platform::Button> selectGameThemeButton;

    // Takes the bus and makes a click publish GameCoverClickedSignal.
    virtual void Init();
    // Lightens the cover and lets it be clicked.
    virtual void Enable();
    // Darkens the cover and stops clicks.
    virtual void Disable();

    // Init and Disable once, whichever comes first: the cover's creation or
    // the carousel that adds it.
    void EnsureInit();
    bool IsEnabled() const { return _enabled; }

protected:
    void Awake() override { EnsureInit(); }
    void OnDestroy() override { _listeners.Clear(); }

    EventBus* _eventBus = nullptr;

private:
    Subscriptions _listeners;
    bool _initialised = false;
    bool _enabled = false;
};

class PlainGameCover : public platform::Named<PlainGameCover, GameCover> {};

}  // namespace sv
