#pragma once
// A test with one object to tween on a fresh engine: its clock, its transform,
// a way to run frames until a span of virtual time has passed, and a list the
// test's callbacks write into.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/time/clock.hpp"
#include "support/test_runtime.hpp"

namespace testing_support {

struct TweenFixture : ::testing::Test {
    TestRuntime rt;
    platform::SceneObject& box = rt.World().CreateObject("Box");
    std::vector<std::string> events;

    std::int64_t Now() { return rt.Runtime().NowMicros(); }
    platform::RectTransform& T() { return box.Transform(); }
    // Runs frames until at least `seconds` have passed since `since`.
    void RunUntil(std::int64_t since, double seconds) {
        while (Now() - since < platform::SecondsToMicros(seconds)) rt.RunFrames(1);
    }
};

}  // namespace testing_support
