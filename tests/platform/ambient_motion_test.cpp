// Ambient motion: with an ambient rate set (a window sets 30 or 20 frames a
// second), endless tweens, tweens marked ambient and ambient routines (and
// what those start) move only when the ambient clock steps, while one-shot
// tweens keep every frame; without a rate (the headless clock) nothing
// changes. The window's choice of rate follows what showing a frame costs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/ambient_rate.hpp"
#include "platform/scene/routine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/tween/tween.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::Tween;

class Decoration : public platform::Component {
public:
    int frames = 0;
    Tween fade;
    platform::Routine EveryFrame() {
        for (;;) {
            ++frames;
            co_await platform::NextFrame();
        }
    }
    platform::Routine FadeLater(platform::SceneObject* target) {
        co_await platform::NextFrame();
        fade = Tween::Scale(*target, 2.0f, 10.0f);
    }
};

struct AmbientFixture : ::testing::Test {
    testing_support::TestRuntime rt;
    platform::SceneObject& box = rt.World().CreateObject("Box");

    // How many of `count` frames changed the value.
    template <typename F>
    int ChangesOver(int count, F value) {
        int changes = 0;
        float last = value();
        for (int i = 0; i < count; ++i) {
            rt.RunFrames(1);
            const float now = value();
            if (now != last) ++changes;
            last = now;
        }
        return changes;
    }
};

TEST_F(AmbientFixture, WhatMovesOnEveryFrameAndWhatOnTheAmbientClock) {
    platform::SceneObject& other = rt.World().CreateObject("Other");
    auto angle = [&] { return box.Transform().localRotation; };
    auto scale = [&] { return other.Transform().localScale.x; };
    struct Case {
        const char* what;
        int ambientFps;
        bool endless;
        std::optional<bool> markedAmbient;
        int changesIn60Frames;
    };
    const Case cases[] = {
        {"no ambient rate: an endless spin moves every frame", 0, true, std::nullopt, 60},
        {"an endless spin at 30 a second", 30, true, std::nullopt, 30},
        {"an endless spin at 20 a second", 20, true, std::nullopt, 20},
        {"an endless spin told it is not decoration", 30, true, false, 60},
        {"a one-shot tween keeps every frame", 30, false, std::nullopt, 60},
        {"a one-shot tween marked ambient", 30, false, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt.Runtime().SetAmbientFrameRate(c.ambientFps);
        Tween t = Tween::Rotate(box, -3600.0f, 100.0f, platform::RotateMode::FastBeyond360)
                      .SetEase(platform::Ease::Linear)
                      .SetLoops(c.endless ? -1 : 1);
        if (c.markedAmbient) t.SetAmbient(*c.markedAmbient);
        // A one-shot tween beside it keeps 60 a second whatever the rate.
        Tween beside = Tween::Scale(other, 100.0f, 100.0f).SetEase(platform::Ease::Linear);
        rt.RunFrames(2);  // started
        const int changes = ChangesOver(60, angle);
        EXPECT_NEAR(changes, c.changesIn60Frames, 1);
        EXPECT_EQ(ChangesOver(10, scale), 10);
        t.Kill();
        beside.Kill();
    }
}

TEST_F(AmbientFixture, AnAmbientSpinKeepsItsSpeed) {
    rt.Runtime().SetAmbientFrameRate(30);
    Tween::Rotate(box, -360.0f, 4.0f, platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1);
    rt.Advance(1.0);
    // A quarter turn after a second, within the one step it may lag.
    EXPECT_NEAR(box.Transform().localRotation, -90.0f, 360.0f / 4.0f / 30.0f + 0.01f);
}

TEST_F(AmbientFixture, AnAmbientRoutineAndWhatItStartsMoveOnTheAmbientClock) {
    rt.Runtime().SetAmbientFrameRate(30);
    auto& decoration = box.AddComponent<Decoration>();
    auto& plain = rt.World().CreateObject("Plain").AddComponent<Decoration>();
    decoration.StartAmbientRoutine(decoration.EveryFrame());
    plain.StartRoutine(plain.EveryFrame());
    rt.RunFrames(2);
    const int ambientBefore = decoration.frames, plainBefore = plain.frames;
    rt.RunFrames(60);
    EXPECT_NEAR(decoration.frames - ambientBefore, 30, 1);
    EXPECT_EQ(plain.frames - plainBefore, 60);

    platform::SceneObject& target = rt.World().CreateObject("Target");
    decoration.StartAmbientRoutine(decoration.FadeLater(&target));
    plain.StartRoutine(plain.FadeLater(&target));
    rt.RunFrames(4);
    ASSERT_TRUE(decoration.fade.IsActive());
    ASSERT_TRUE(plain.fade.IsActive());
    EXPECT_TRUE(decoration.fade.Core()->Ambient());
    EXPECT_FALSE(plain.fade.Core()->Ambient());
}

TEST(AmbientRate, FollowsWhatShowingAFrameCosts) {
    struct Case {
        const char* what;
        std::vector<std::int64_t> costs;  // one run of presents, repeated to fill the window
        int rate;
    };
    const Case cases[] = {
        {"a graphics card: showing is nearly free", {150, 90, 3000}, platform::AmbientRate::kUsual},
        {"a software GL: every frame shown copies the picture", {4200, 3900, 9000}, platform::AmbientRate::kCheap},
        {"one cheap present among dear ones is what showing alone costs", {4200, 1500, 9000},
         platform::AmbientRate::kUsual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::AmbientRate rate;
        for (int i = 0; i < platform::AmbientRate::kWindow; ++i) rate.Shown(c.costs[i % c.costs.size()]);
        EXPECT_EQ(rate.Rate(), c.rate);
    }
    // It goes back when showing gets cheap again (the window moved to a card).
    platform::AmbientRate rate;
    for (int i = 0; i < platform::AmbientRate::kWindow; ++i) rate.Shown(5000);
    ASSERT_EQ(rate.Rate(), platform::AmbientRate::kCheap);
    bool changed = false;
    for (int i = 0; i < platform::AmbientRate::kWindow; ++i) changed |= rate.Shown(200);
    EXPECT_TRUE(changed);
    EXPECT_EQ(rate.Rate(), platform::AmbientRate::kUsual);
}

}  // namespace
