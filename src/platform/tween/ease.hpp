#pragma once
// The standard easing curves (Robert Penner's family) as functions of the
// normalised time t in [0, 1]: 0 at t = 0 and 1 at t = 1. The back curves
// take an overshoot (1.70158 gives the classic 10 % overshoot); elastic and
// bounce overshoot by their shape.

namespace platform {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value of t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// "OutQuad", for the gallery and log lines.
const char* EaseName(Ease ease);

// Every curve in declaration order (the gallery draws them all).
inline constexpr Ease kAllEases[] = {
    Ease::Linear,
    Ease::InSine, Ease::OutSine, Ease::InOutSine,
    Ease::InQuad, Ease::OutQuad, Ease::InOutQuad,
    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic,
    Ease::InQuart, Ease::OutQuart, Ease::InOutQuart,
    Ease::InQuint, Ease::OutQuint, Ease::InOutQuint,
    Ease::InExpo, Ease::OutExpo, Ease::InOutExpo,
    Ease::InCirc, Ease::OutCirc, Ease::InOutCirc,
    Ease::InBack, Ease::OutBack, Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
    Ease::InBounce, Ease::OutBounce, Ease::InOutBounce,
};

}  // namespace platform
