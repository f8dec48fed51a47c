#pragma once
// A panel that slides in from a screen edge. It is placed just beyond its
// edge when it is set up, comes on-screen with Show (the right-hand kind)
// and goes back with Hide, at once and without animation; it stays active
// either way. Its close button asks the slide-modals manager to close the
// current one.
//
// The dimming layer handed to Init is made transparent and lets the pointer
// through; showing and hiding a panel leave it so.

#include <cstdint>
#include <string_view>

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Button;
class SceneObject;
}  // namespace platform

namespace sv {

enum class SlideSide : std::int32_t {
    fromLeft = 0,
    fromRight = 1,
};

class SlideModal : public platform::Named<SlideModal, platform::Component> {
public:
    // Scene settings.
    SlideSide slideSide = SlideSide::fromRight;
    platform::WeakRef<platform::Button> closeButton;

    // Keeps the dimming layer (may be null), adds the close listener and puts
    // the panel just beyond its edge. Every call adds one more listener.
    virtual void Init(platform::SceneObject* blackTint);
    // A right-hand panel comes on-screen, its right edge on the screen's; a
    // left-hand one stays where it is.
    virtual void Show();
    // Back beyond its edge by its current width.
    virtual void Hide();

    platform::SceneObject* BlackTint() const { return _blackTint.Get(); }

protected:
    void OnDestroy() override;

private:
    float Width();

    platform::WeakRef<platform::SceneObject> _blackTint;
};

// The settings panel; it adds nothing to the base.
class SettingsSlideModal : public platform::Named<SettingsSlideModal, SlideModal> {
public:
    void Init(platform::SceneObject* blackTint) override { SlideModal::Init(blackTint); }
};

}  // namespace sv
