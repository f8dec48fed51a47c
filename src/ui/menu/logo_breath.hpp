#pragma once
// The start screen's logo breathes while the screen shows: a slow, small
// swell and back (to 1.02 over 2.4 s, down again over 2.4 s), then a rest of
// 2.4 s, over and over, from the moment the object is shown until it is
// hidden, when it rests at 1 again.
//
// The scale moves in whole pixels of the window: a frame in which the logo
// has not grown by a pixel looks like the one before and is not drawn again,
// so the breathing menu costs a few frames a second, not sixty.
//
// It sits on the logo's holder, not on the logo: the logo's own scale belongs
// to its press feedback, and the two multiply instead of pulling against
// each other.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/tween/sequence.hpp"

namespace sv {

class LogoBreath : public platform::Named<LogoBreath, platform::Component> {
public:
    static constexpr float kSwell = 1.02f;
    static constexpr float kHalfBreath = 2.4f;  // seconds, each way
    static constexpr float kRest = 2.4f;        // seconds between breaths

    // The scale shown for a breath value, rounded to whole pixels of a logo
    // `pixelsAcross` wide at rest (no rounding without a width).
    static float Rounded(float value, float pixelsAcross);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetScale(float scale);

    platform::Sequence _breath;
    float _value = 1.0f;
    float _pixelsAcross = 0.0f;
};

}  // namespace sv
