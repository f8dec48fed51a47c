#pragma once
// The two motions every animated cover is made of: a picture turning round
// without end (linear, one turn per loop, starting each turn again) and a
// picture rocking to a small angle and back (in-out-sine, yoyo). Both are
// plain rotations of a small sprite: nothing is rasterised again while they
// run.

#include "platform/tween/tween.hpp"

namespace sv::cover_motion {

// A full turn to `angle` (+360 or -360) every `seconds`.
platform::Tween Spin(platform::SceneObject& target, float angle, float seconds);
// To `angle` and back, `seconds` each way.
platform::Tween Rock(platform::SceneObject& target, float angle, float seconds);

}  // namespace sv::cover_motion
