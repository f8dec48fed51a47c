#pragma once
// The start screen's logo breathes while the screen shows: a slow, small
// swell and back (to 1.03 and down over 2.4 s each way), from the moment the
// object is shown until it is hidden, when it rests at 1 again.
//
// It sits on the logo's holder, not on the logo: the logo's own scale belongs
// to its press feedback, and the two multiply instead of pulling against
// each other.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/tween/tween.hpp"

namespace sv {

class LogoBreath : public platform::Named<LogoBreath, platform::Component> {
public:
    static constexpr float kSwell = 1.03f;
    static constexpr float kHalfBreath = 2.4f;  // seconds, each way

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Tween _tween;
};

}  // namespace sv
