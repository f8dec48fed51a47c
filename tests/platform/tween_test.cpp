// Tweens on the virtual clock: values along the curve, the exact end frame,
// delays, loops, pause and restart, completion, the tie to the target's
// lifetime, rotation past a full turn, fades of canvas groups, punches and
// guarded callbacks.

#include "platform/tween/tween.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/tween/tween_system.hpp"
#include "support/tween_fixture.hpp"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::RotateMode;
using platform::Tween;
using platform::Vec2;

struct TweenTest : testing_support::TweenFixture {
    Tween Recorded(Tween t, const std::string& name) {
        return t.OnStart([this, name] { events.push_back(name + " start"); })
            .OnPlay([this, name] { events.push_back(name + " play"); })
            .OnPause([this, name] { events.push_back(name + " pause"); })
            .OnStepComplete([this, name] { events.push_back(name + " step"); })
            .OnComplete([this, name] { events.push_back(name + " complete"); })
            .OnKill([this, name] { events.push_back(name + " kill"); });
    }
};

// Penner's out-quad, in-out-sine, out-expo and in-back in their (t, b, c, d) form.
double OutQuad(double t, double b, double c, double d) { t /= d; return -c * t * (t - 2) + b; }
double InOutSine(double t, double b, double c, double d) { return -c / 2 * (std::cos(M_PI * t / d) - 1) + b; }
double OutExpo(double t, double b, double c, double d) { return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b; }
double InBack(double t, double b, double c, double d) {
    const double s = 1.70158;
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}

struct CurveCase {
    const char* name;
    Ease ease;
    double (*penner)(double, double, double, double);
    float duration;
    Vec2 from, to;
};

TEST_F(TweenTest, AnchoredPositionFollowsTheCurveFrameByFrame) {
    const CurveCase cases[] = {
        {"out-quad", Ease::OutQuad, OutQuad, 0.8f, {0, 0}, {300, -120}},
        {"in-out-sine", Ease::InOutSine, InOutSine, 0.5f, {-40, 10}, {40, 90}},
        {"out-expo", Ease::OutExpo, OutExpo, 0.8f, {1080, 0}, {0, 0}},
        {"in-back", Ease::InBack, InBack, 0.4f, {0, 0}, {0, 500}},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        T().anchoredPosition = c.from;
        const std::int64_t start = Now();
        Tween::AnchorPos(box, c.to, c.duration).SetEase(c.ease);
        // The tween keeps its length in whole microseconds: compare against that
        // length, not against the float's double (0.8f is 0.80000001 s), or the
        // last frame falls just short of the curve's exact end.
        const double d = static_cast<double>(platform::SecondsToMicros(c.duration)) / 1e6;
        while (Now() - start < platform::SecondsToMicros(d)) {
            rt.RunFrames(1);
            const double t = std::min(d, static_cast<double>(Now() - start) / 1e6);
            EXPECT_NEAR(T().anchoredPosition.x, c.penner(t, c.from.x, c.to.x - c.from.x, d), 1e-2) << "t=" << t;
            EXPECT_NEAR(T().anchoredPosition.y, c.penner(t, c.from.y, c.to.y - c.from.y, d), 1e-2) << "t=" << t;
        }
        EXPECT_EQ(T().anchoredPosition, c.to) << "the end value is exact";
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    const std::int64_t start = Now();
    Tween::To([this] { return T().localRotation; }, [this](float v) { T().localRotation = v; }, 100.0f, 1.0f);
    RunUntil(start, 0.25);
    const double t = static_cast<double>(Now() - start) / 1e6;
    EXPECT_NEAR(T().localRotation, OutQuad(t, 0, 100, 1), 1e-3);
}

TEST_F(TweenTest, EndsOnTheFrameItsDurationIsReachedAndThenIsGone) {
    T().localScale = {0.7f, 0.7f};
    const std::int64_t start = Now();
    Tween t = Recorded(Tween::Scale(box, 1.0f, 0.8f), "t");
    rt.RunFrames(47);  // 47 frames of 1/60 s: 0.7833 s
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_LT(T().localScale.x, 1.0f);
    rt.RunFrames(1);  // frame 48: exactly 0.8 s
    EXPECT_EQ(Now() - start, 800000);
    EXPECT_EQ(T().localScale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"t start", "t play", "t step", "t complete", "t kill"}));
    EXPECT_FALSE(t.IsActive()) << "auto-kill is on by default";
    EXPECT_EQ(platform::TweenSystem::Current().Count(), 0u);
}

TEST_F(TweenTest, StartsFromTheValueItFindsAfterItsDelay) {
    T().anchoredPosition = {0, 0};
    const std::int64_t start = Now();
    Tween t = Recorded(Tween::AnchorPosX(box, 100.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.2f), "t");
    T().anchoredPosition.x = 20.0f;  // moved before the tween starts
    RunUntil(start, 0.1);
    EXPECT_TRUE(events.empty()) << "nothing starts during the delay";
    EXPECT_EQ(T().anchoredPosition.x, 20.0f);
    T().anchoredPosition.x = 50.0f;
    RunUntil(start, 0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"t start", "t play"}));
    EXPECT_FLOAT_EQ(T().anchoredPosition.x, 50.0f);
    RunUntil(start, 0.45);
    EXPECT_NEAR(T().anchoredPosition.x, 50.0f + 50.0f * (static_cast<double>(Now() - start) / 1e6 - 0.2) / 0.5, 1e-3);
    RunUntil(start, 0.7);
    EXPECT_EQ(T().anchoredPosition.x, 100.0f);
    EXPECT_EQ(events.back(), "t kill");
}

TEST_F(TweenTest, RestartLoopsBeginAgainAndYoyoLoopsRunBack) {
    struct LoopCase {
        LoopType type;
        int loops;
        double at;        // seconds since the start (one loop is 1 s)
        float expected;   // linear 0 -> 100
    };
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 0.25, 25.0f}, {LoopType::Restart, 3, 1.25, 25.0f}, {LoopType::Restart, 3, 2.5, 50.0f},
        {LoopType::Restart, 3, 3.5, 100.0f}, {LoopType::Yoyo, 3, 1.25, 75.0f},    {LoopType::Yoyo, 3, 2.25, 25.0f},
        {LoopType::Yoyo, 3, 3.5, 100.0f},    {LoopType::Yoyo, 2, 2.5, 0.0f},      {LoopType::Restart, -1, 40.5, 50.0f},
        {LoopType::Yoyo, -1, 41.5, 50.0f},   {LoopType::Yoyo, -1, 41.25, 75.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " x" << c.loops
                                        << " at " << c.at);
        T().localRotation = 0.0f;
        int steps = 0;
        const std::int64_t start = Now();
        Tween t = Tween::Rotate(box, 100.0f, 1.0f, RotateMode::FastBeyond360)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&steps] { ++steps; });
        // Sample on a whole frame: 1/60 s frames fall on every quarter second exactly.
        RunUntil(start, c.at);
        EXPECT_NEAR(T().localRotation, c.expected, 1e-3);
        if (c.loops > 0 && c.at > c.loops) {
            EXPECT_EQ(steps, c.loops);
            EXPECT_FALSE(t.IsActive());
        } else {
            EXPECT_EQ(steps, static_cast<int>(c.at));
            EXPECT_TRUE(t.IsPlaying());
            EXPECT_EQ(t.CompletedLoops(), static_cast<int>(c.at));
        }
        t.Kill();
    }
}

TEST_F(TweenTest, RotationBeyondAFullTurnGoesAllTheWayAndThePlainModeTakesTheShortWay) {
    const std::int64_t start = Now();
    Tween::Rotate(box, -360.0f, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    RunUntil(start, 1.0);
    EXPECT_NEAR(T().localRotation, -180.0f, 1e-3);
    RunUntil(start, 2.0);
    EXPECT_EQ(T().localRotation, -360.0f);

    // Plain mode: from -360 (a full turn) to +350 is ten degrees clockwise.
    const std::int64_t second = Now();
    Tween::Rotate(box, 350.0f, 1.0f).SetEase(Ease::Linear);
    RunUntil(second, 0.5);
    EXPECT_NEAR(T().localRotation, -365.0f, 1e-3);
    RunUntil(second, 1.0);
    EXPECT_NEAR(T().localRotation, -370.0f, 1e-3);

    // Three and a half turns in one tween.
    T().localRotation = 0.0f;
    const std::int64_t third = Now();
    Tween::Rotate(box, 1260.0f, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    RunUntil(third, 0.5);
    EXPECT_NEAR(T().localRotation, 630.0f, 1e-2);
}

TEST_F(TweenTest, PausedTimeDoesNotCountAndPlayResumes) {
    const std::int64_t start = Now();
    Tween t = Recorded(Tween::AnchorPosY(box, 100.0f, 1.0f).SetEase(Ease::Linear), "t");
    RunUntil(start, 0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    const float held = T().anchoredPosition.y;
    rt.Advance(2.0);
    EXPECT_EQ(T().anchoredPosition.y, held);
    const std::int64_t resumed = Now();
    t.Play();
    RunUntil(resumed, 0.5);
    EXPECT_NEAR(T().anchoredPosition.y, 75.0f, 1e-3);
    EXPECT_EQ(events, (std::vector<std::string>{"t start", "t play", "t pause", "t play"}));
}

TEST_F(TweenTest, RestartGoesBackToTheStartValuesAndPlaysAgain) {
    T().anchoredPosition = {10, 10};
    const std::int64_t start = Now();
    Tween t = Recorded(Tween::AnchorPos(box, {110, 10}, 1.0f).SetEase(Ease::Linear).SetAutoKill(false), "t");
    RunUntil(start, 1.5);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()) << "kept: auto-kill is off";
    T().anchoredPosition = {500, 500};  // moved by someone else meanwhile
    t.Restart();
    EXPECT_EQ(T().anchoredPosition, (Vec2{10, 10})) << "back at the values it started from";
    const std::int64_t again = Now();
    RunUntil(again, 0.5);
    EXPECT_NEAR(T().anchoredPosition.x, 60.0f, 1e-3);
    // Start comes once in a tween's life; play again with each restart of a stopped tween.
    EXPECT_EQ(events, (std::vector<std::string>{"t start", "t play", "t step", "t complete", "t play"}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillCanCompleteFirst) {
    Tween a = Recorded(Tween::AnchorPosX(box, 200.0f, 1.0f), "a");
    rt.RunFrames(3);
    a.Complete();
    EXPECT_EQ(T().anchoredPosition.x, 200.0f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a play", "a step", "a complete", "a kill"}));

    events.clear();
    Tween b = Recorded(Tween::AnchorPosY(box, -50.0f, 1.0f), "b");
    rt.RunFrames(1);
    b.Kill();
    EXPECT_EQ(events, (std::vector<std::string>{"b start", "b play", "b kill"}));
    EXPECT_NE(T().anchoredPosition.y, -50.0f) << "a plain kill leaves the value where it is";

    events.clear();
    Tween c = Recorded(Tween::Scale(box, 3.0f, 1.0f), "c");
    c.Kill(true);
    EXPECT_EQ(T().localScale, (Vec2{3.0f, 3.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"c step", "c complete", "c kill"}))
        << "completed before its first frame: it never started";
    rt.RunFrames(2);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, CompletingAnEndlessTweenStopsItAtTheEndOfItsLoop) {
    const std::int64_t start = Now();
    Tween spin = Tween::Rotate(box, -360.0f, 2.0f, RotateMode::FastBeyond360)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1)
                     .SetAutoKill(false);
    RunUntil(start, 3.0);
    spin.Complete();
    EXPECT_EQ(T().localRotation, -360.0f);
    EXPECT_TRUE(spin.IsComplete());
    rt.Advance(1.0);
    EXPECT_EQ(T().localRotation, -360.0f);
    spin.Restart();  // endless again
    const std::int64_t again = Now();
    RunUntil(again, 5.0);
    EXPECT_NEAR(T().localRotation, -180.0f, 1e-3);
    EXPECT_TRUE(spin.IsPlaying());
}

TEST_F(TweenTest, StopsQuietlyWithItsTarget) {
    platform::SceneObject& doomed = rt.World().CreateObject("Doomed");
    Tween t = Recorded(Tween::AnchorPos(doomed, {100, 100}, 1.0f), "t");
    // A free float tween bound to the object through SetLink.
    float value = 0.0f;
    Tween linked = Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 10.0f, 1.0f)
                       .SetLink(doomed)
                       .OnComplete([this] { events.push_back("linked complete"); });
    rt.RunFrames(5);
    platform::SceneObject::Destroy(doomed);
    rt.RunFrames(1);  // destroyed at the end of this frame
    const float frozen = value;
    rt.Advance(2.0);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(events, (std::vector<std::string>{"t start", "t play"})) << "no completion, no kill callback";
    EXPECT_EQ(platform::TweenSystem::Current().Count(), 0u);
    t.Restart();  // a dead handle does nothing
    t.Complete();
}

// Any component with an opacity accessor fades, not only the UI's canvas groups.
class Faded : public platform::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float a) { _alpha = a; }

private:
    float _alpha = 1.0f;
};

TEST_F(TweenTest, FadeMovesOpacityAndStopsWithTheComponent) {
    Faded& faded = box.AddComponent<Faded>();
    const std::int64_t start = Now();
    Tween t = Tween::Fade(faded, 0.0f, 0.5f).SetEase(Ease::Linear);
    RunUntil(start, 0.25);
    EXPECT_NEAR(faded.Alpha(), 0.5f, 1e-4);
    platform::SceneObject::Destroy(faded);
    rt.RunFrames(2);
    EXPECT_FALSE(t.IsActive());
}

// A dialog fades its whole content through its canvas group.
TEST_F(TweenTest, FadeDrivesACanvasGroupAlongTheCurve) {
    auto& group = box.AddComponent<platform::CanvasGroup>();
    group.alpha = 0.0f;
    const std::int64_t start = Now();
    bool completed = false;
    Tween::Fade(group, 1.0f, 0.8f).SetEase(Ease::OutExpo).OnComplete([&completed] { completed = true; });
    RunUntil(start, 0.4);
    const double t = static_cast<double>(Now() - start) / 1e6;
    EXPECT_NEAR(group.Alpha(), OutExpo(t, 0, 1, 0.8), 1e-4);
    RunUntil(start, 0.8);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, AnOvershootingFadeHoldsTheGroupBetweenHiddenAndOpaque) {
    auto& group = box.AddComponent<platform::CanvasGroup>();
    for (Ease ease : {Ease::InBack, Ease::OutBack}) {  // past the start, past the end
        group.alpha = 1.0f;
        float lowest = 1.0f, highest = 0.0f;
        const std::int64_t start = Now();
        Tween::Fade(group, 0.0f, 0.8f).SetEase(ease).OnUpdate([&] {
            lowest = std::min(lowest, group.Alpha());
            highest = std::max(highest, group.Alpha());
        });
        RunUntil(start, 0.8);
        EXPECT_EQ(group.Alpha(), 0.0f);
        EXPECT_GE(lowest, 0.0f);
        EXPECT_LE(highest, 1.0f);
    }
}

// How a fade of a group ends: with the group, with its object, or when the
// object's tweens are killed (a dialog closed for good), quietly each time.
TEST_F(TweenTest, AGroupFadeEndsWithTheGroupOrItsObject) {
    enum class End { RemoveGroup, DestroyObject, KillObjectsTweens };
    for (End end : {End::RemoveGroup, End::DestroyObject, End::KillObjectsTweens}) {
        platform::SceneObject& dialog = rt.World().CreateObject("Dialog");
        auto& group = dialog.AddComponent<platform::CanvasGroup>();
        group.alpha = 0.0f;
        bool completed = false;
        Tween fade = Tween::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&completed] { completed = true; });
        rt.RunFrames(5);
        const int index = static_cast<int>(end);
        switch (end) {
            case End::RemoveGroup: platform::SceneObject::Destroy(group); break;
            case End::DestroyObject: platform::SceneObject::Destroy(dialog); break;
            case End::KillObjectsTweens:
                EXPECT_EQ(platform::TweenSystem::Current().KillTweensOf(dialog), 1) << index;
                break;
        }
        rt.RunFrames(2);
        rt.Advance(1.5);
        EXPECT_FALSE(fade.IsActive()) << index;
        EXPECT_FALSE(completed) << index;
        if (end == End::KillObjectsTweens) {
            EXPECT_LT(group.Alpha(), 0.5f) << "the fade stopped where it stood";
        }
        EXPECT_EQ(platform::TweenSystem::Current().Count(), 0u) << index;
        if (end != End::DestroyObject) platform::SceneObject::Destroy(dialog);
        rt.RunFrames(1);
    }
}

TEST_F(TweenTest, PunchSwingsTowardsTheOffsetAndSettlesWhereItStarted) {
    T().anchoredPosition = {100, 20};
    const std::int64_t start = Now();
    float furthest = 0.0f, mostBack = 0.0f;
    Tween::PunchAnchorPos(box, {40, 0}, 0.8f, 6, 1.0f).SetEase(Ease::InExpo).OnUpdate([&] {
        furthest = std::max(furthest, T().anchoredPosition.x - 100.0f);
        mostBack = std::min(mostBack, T().anchoredPosition.x - 100.0f);
        EXPECT_EQ(T().anchoredPosition.y, 20.0f);
    });
    RunUntil(start, 0.8);
    EXPECT_EQ(T().anchoredPosition, (Vec2{100, 20}));
    EXPECT_NEAR(furthest, 40.0f, 1.0f) << "the first swing reaches the punch";
    EXPECT_LT(mostBack, -1.0f) << "and it swings back past the start";
    EXPECT_GT(mostBack, -40.0f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheTweenGoesOn) {
    platform::log::ScopedLogCapture capture;
    const std::int64_t start = Now();
    bool completed = false;
    Tween::AnchorPosX(box, 10.0f, 0.2f)
        .OnStart([] { throw std::runtime_error("start failed"); })
        .OnComplete([&completed] { completed = true; });
    RunUntil(start, 0.2);
    EXPECT_TRUE(completed);
    EXPECT_EQ(T().anchoredPosition.x, 10.0f);
    EXPECT_TRUE(capture.Contains(platform::log::Level::Error, "start failed"));
    EXPECT_TRUE(capture.Contains(platform::log::Level::Error, "Box"));
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    const std::int64_t start = Now();
    Tween second;
    Tween first = Tween::AnchorPosX(box, 100.0f, 1.0f).SetEase(Ease::Linear);
    first.OnUpdate([&] {
        if (T().anchoredPosition.x >= 50.0f && !second) {
            first.Kill();
            second = Tween::AnchorPosY(box, 100.0f, 0.5f).SetEase(Ease::Linear);
        }
    });
    RunUntil(start, 2.0);
    EXPECT_FALSE(first.IsActive());
    EXPECT_LT(T().anchoredPosition.x, 60.0f);
    EXPECT_EQ(T().anchoredPosition.y, 100.0f);
}

}  // namespace
