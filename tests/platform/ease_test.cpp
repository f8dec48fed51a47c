// The easing curves against Robert Penner's original formulas, written here
// in their (t, b, c, d) form: time, start, change, duration.

#include "platform/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace {

using platform::Ease;
using Penner = std::function<double(double t, double b, double c, double d)>;
constexpr double kPi = std::numbers::pi;
constexpr double s = 1.70158;

double BounceOut(double t, double b, double c, double d) {
    if ((t /= d) < (1 / 2.75)) return c * (7.5625 * t * t) + b;
    if (t < (2 / 2.75)) {
        t -= (1.5 / 2.75);
        return c * (7.5625 * t * t + .75) + b;
    }
    if (t < (2.5 / 2.75)) {
        t -= (2.25 / 2.75);
        return c * (7.5625 * t * t + .9375) + b;
    }
    t -= (2.625 / 2.75);
    return c * (7.5625 * t * t + .984375) + b;
}

double ElasticIn(double t, double b, double c, double d) {
    if (t == 0) return b;
    if ((t /= d) == 1) return b + c;
    const double p = d * .3, a = c, s4 = p / 4;
    t -= 1;
    return -(a * std::pow(2, 10 * t) * std::sin((t * d - s4) * (2 * kPi) / p)) + b;
}
double ElasticOut(double t, double b, double c, double d) {
    if (t == 0) return b;
    if ((t /= d) == 1) return b + c;
    const double p = d * .3, a = c, s4 = p / 4;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s4) * (2 * kPi) / p) + c + b;
}
double ElasticInOut(double t, double b, double c, double d) {
    if (t == 0) return b;
    if ((t /= d / 2) == 2) return b + c;
    const double p = d * (.3 * 1.5), a = c, s4 = p / 4;
    if (t < 1) {
        t -= 1;
        return -.5 * (a * std::pow(2, 10 * t) * std::sin((t * d - s4) * (2 * kPi) / p)) + b;
    }
    t -= 1;
    return a * std::pow(2, -10 * t) * std::sin((t * d - s4) * (2 * kPi) / p) * .5 + c + b;
}

struct Curve {
    Ease ease;
    Penner penner;
};

const Curve kCurves[] = {
    {Ease::Linear, [](double t, double b, double c, double d) { return c * t / d + b; }},
    {Ease::InSine, [](double t, double b, double c, double d) { return -c * std::cos(t / d * (kPi / 2)) + c + b; }},
    {Ease::OutSine, [](double t, double b, double c, double d) { return c * std::sin(t / d * (kPi / 2)) + b; }},
    {Ease::InOutSine, [](double t, double b, double c, double d) { return -c / 2 * (std::cos(kPi * t / d) - 1) + b; }},
    {Ease::InQuad, [](double t, double b, double c, double d) { t /= d; return c * t * t + b; }},
    {Ease::OutQuad, [](double t, double b, double c, double d) { t /= d; return -c * t * (t - 2) + b; }},
    {Ease::InOutQuad,
     [](double t, double b, double c, double d) {
         if ((t /= d / 2) < 1) return c / 2 * t * t + b;
         --t;
         return -c / 2 * (t * (t - 2) - 1) + b;
     }},
    {Ease::InCubic, [](double t, double b, double c, double d) { t /= d; return c * t * t * t + b; }},
    {Ease::OutCubic, [](double t, double b, double c, double d) { t = t / d - 1; return c * (t * t * t + 1) + b; }},
    {Ease::InOutCubic,
     [](double t, double b, double c, double d) {
         if ((t /= d / 2) < 1) return c / 2 * t * t * t + b;
         t -= 2;
         return c / 2 * (t * t * t + 2) + b;
     }},
    {Ease::InExpo,
     [](double t, double b, double c, double d) { return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b; }},
    {Ease::OutExpo,
     [](double t, double b, double c, double d) { return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b; }},
    {Ease::InOutExpo,
     [](double t, double b, double c, double d) {
         if (t == 0) return b;
         if (t == d) return b + c;
         if ((t /= d / 2) < 1) return c / 2 * std::pow(2, 10 * (t - 1)) + b;
         return c / 2 * (-std::pow(2, -10 * --t) + 2) + b;
     }},
    {Ease::InBack, [](double t, double b, double c, double d) { t /= d; return c * t * t * ((s + 1) * t - s) + b; }},
    {Ease::OutBack,
     [](double t, double b, double c, double d) { t = t / d - 1; return c * (t * t * ((s + 1) * t + s) + 1) + b; }},
    {Ease::InOutBack,
     [](double t, double b, double c, double d) {
         double s2 = s * 1.525;
         if ((t /= d / 2) < 1) return c / 2 * (t * t * ((s2 + 1) * t - s2)) + b;
         t -= 2;
         return c / 2 * (t * t * ((s2 + 1) * t + s2) + 2) + b;
     }},
    {Ease::InElastic, ElasticIn},
    {Ease::OutElastic, ElasticOut},
    {Ease::InOutElastic, ElasticInOut},
    {Ease::InBounce, [](double t, double b, double c, double d) { return c - BounceOut(d - t, 0, c, d) + b; }},
    {Ease::OutBounce, BounceOut},
    {Ease::InOutBounce,
     [](double t, double b, double c, double d) {
         if (t < d / 2) return (c - BounceOut(d - t * 2, 0, c, d)) * .5 + b;
         return BounceOut(t * 2 - d, 0, c, d) * .5 + c * .5 + b;
     }},
};

class EaseCurve : public ::testing::TestWithParam<Curve> {};

TEST_P(EaseCurve, MatchesThePennerFormulaAtSampleTimes) {
    const Curve& curve = GetParam();
    // A one-second curve from 0 to 1, sampled on both halves and at the ends.
    for (double t : {0.0, 0.05, 0.1, 0.25, 0.3, 0.45, 0.5, 0.55, 0.7, 0.75, 0.9, 0.95, 1.0}) {
        const double expected = curve.penner(t, 0.0, 1.0, 1.0);
        EXPECT_NEAR(platform::EaseValue(curve.ease, static_cast<float>(t)), expected, 1e-5)
            << platform::EaseName(curve.ease) << " at t=" << t;
    }
}

TEST_P(EaseCurve, StartsAtZeroAndEndsAtOneExactly) {
    EXPECT_EQ(platform::EaseValue(GetParam().ease, 0.0f), 0.0f) << platform::EaseName(GetParam().ease);
    EXPECT_EQ(platform::EaseValue(GetParam().ease, 1.0f), 1.0f) << platform::EaseName(GetParam().ease);
}

INSTANTIATE_TEST_SUITE_P(Penner, EaseCurve, ::testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(platform::EaseName(info.param.ease)); });

TEST(Ease, BackOvershootsByTheGivenAmount) {
    // With the classic 1.70158 the out-back curve peaks 10 % past its end.
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, platform::EaseValue(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 1e-3f);
    EXPECT_GT(platform::EaseValue(Ease::OutBack, 0.5f, 3.0f), platform::EaseValue(Ease::OutBack, 0.5f));
    EXPECT_FLOAT_EQ(platform::EaseValue(Ease::OutBack, 0.5f, 0.0f), platform::EaseValue(Ease::OutCubic, 0.5f));
}

TEST(Ease, TimeOutsideTheCurveIsClamped) {
    EXPECT_EQ(platform::EaseValue(Ease::OutQuad, -0.5f), 0.0f);
    EXPECT_EQ(platform::EaseValue(Ease::OutQuad, 1.5f), 1.0f);
}

}  // namespace
