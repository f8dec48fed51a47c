#pragma once
// The logo sinks a little while it is held: pointer-down scales it to 0.55,
// pointer-up back to 0.6, each over 0.2 s with the default easing. The logo
// rests at 0.6; its click comes from the button after the release.

#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/tween/tween.hpp"

namespace sv {

class LogoPressFeedback : public platform::Named<LogoPressFeedback, platform::Component> {
public:
    static constexpr float kRestScale = 0.6f;
    static constexpr float kPressedScale = 0.55f;
    static constexpr float kDuration = 0.2f;

protected:
    // Finds the RvButton on its own object and follows both of its events.
    void Start() override;
    // A logo hidden while held (its click opened the next view) comes back at rest.
    void OnDisable() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void ScaleTo(float scale);

    platform::Tween _tween;
    Subscriptions _subscriptions;
};

}  // namespace sv
