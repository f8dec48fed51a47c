#include "platform/tween/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kPi = std::numbers::pi;

double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double Evaluate(Ease ease, double t, double s) {
    switch (ease) {
        case Ease::Linear: return t;

        case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine: return std::sin(t * kPi / 2.0);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;

        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2) / 2.0;

        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0 - std::pow(1.0 - t, 3);
        case Ease::InOutCubic: return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3) / 2.0;

        case Ease::InQuart: return std::pow(t, 4);
        case Ease::OutQuart: return 1.0 - std::pow(1.0 - t, 4);
        case Ease::InOutQuart: return t < 0.5 ? 8.0 * std::pow(t, 4) : 1.0 - std::pow(-2.0 * t + 2.0, 4) / 2.0;

        case Ease::InQuint: return std::pow(t, 5);
        case Ease::OutQuint: return 1.0 - std::pow(1.0 - t, 5);
        case Ease::InOutQuint: return t < 0.5 ? 16.0 * std::pow(t, 5) : 1.0 - std::pow(-2.0 * t + 2.0, 5) / 2.0;

        // The exponential curves are exact at both ends (2^-10 is not 0).
        case Ease::InExpo: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo: return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;

        case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;

        case Ease::InBack: return (s + 1.0) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (s + 1.0) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const double s2 = s * 1.525;
            if (t < 0.5) return (std::pow(2.0 * t, 2) * ((s2 + 1.0) * 2.0 * t - s2)) / 2.0;
            return (std::pow(2.0 * t - 2.0, 2) * ((s2 + 1.0) * (t * 2.0 - 2.0) + s2) + 2.0) / 2.0;
        }

        // Amplitude 1, period 0.3 (0.45 for in-out), as in the original curves.
        case Ease::InElastic:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * kPi / 3.0));
        case Ease::OutElastic:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
        case Ease::InOutElastic: {
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            const double c = 2.0 * kPi / 4.5;
            if (t < 0.5) return -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0;
            return (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c)) / 2.0 + 1.0;
        }

        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    const double clamped = std::clamp(static_cast<double>(t), 0.0, 1.0);
    return static_cast<float>(Evaluate(ease, clamped, overshoot));
}

const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "?";
}

}  // namespace platform
