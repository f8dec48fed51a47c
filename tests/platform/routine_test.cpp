#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/routine.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::Routine;
using platform::RoutineHandle;
using platform::RoutineScheduler;

struct Stamp {
    std::string what;
    double time;
};

class Runner : public platform::Component {
public:
    std::vector<Stamp> stamps;
    bool flag = false;
    RoutineHandle kept;

    double Now() const { return platform::Runtime::Current().Time(); }
    void Note(std::string what) { stamps.push_back({std::move(what), Now()}); }

    Routine Reveal(double first, double second) {
        Note("suspense");
        co_await platform::Wait(first);
        Note("reveal");
        co_await platform::Wait(second);
        Note("verdict");
    }
    Routine Frames() {
        Note("f0");
        co_await platform::NextFrame();
        Note("f1");
        co_await platform::NextFrame();
        Note("f2");
    }
    Routine UntilFlag() {
        co_await platform::WaitUntil([this] { return flag; });
        Note("flag");
    }
    Routine StopsItself() {
        Note("before");
        StopAllRoutines();
        Note("after stop, same step");
        co_await platform::Wait(0.1);
        Note("never");
    }
    Routine Ticks(int n) {
        for (int i = n; i > 0; --i) {
            Note("tick " + std::to_string(i));
            co_await platform::Wait(1.0);
        }
        Note("done");
    }
    Routine Fails() {
        co_await platform::NextFrame();
        throw std::runtime_error("routine failure");
    }
};

struct RoutineTest : ::testing::Test {
    testing_support::TestRuntime rt;
    Runner& runner = rt.World().CreateObject("Runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, StartsEagerlyAndWaitsExactlyOnTheVirtualClock) {
    rt.RunFrames(1);
    const double t0 = runner.Now();
    runner.StartRoutine(runner.Reveal(0.8, 1.4));
    ASSERT_EQ(runner.stamps.size(), 1u) << "the first step runs inside the start call";
    rt.Advance(3.0);
    ASSERT_EQ(runner.stamps.size(), 3u);
    // Integer microseconds: 0.8 s and 1.4 s later land exactly on frames.
    EXPECT_NEAR(runner.stamps[1].time - t0, 0.8, 1e-9);
    EXPECT_NEAR(runner.stamps[2].time - t0, 2.2, 1e-9);
}

TEST_F(RoutineTest, SixtyFramesAreExactlyOneSecond) {
    const double t0 = runner.Now();
    rt.RunFrames(60);
    EXPECT_DOUBLE_EQ(runner.Now() - t0, 1.0);
}

TEST_F(RoutineTest, NextFrameAndWaitUntil) {
    runner.StartRoutine(runner.Frames());
    runner.StartRoutine(runner.UntilFlag());
    rt.RunFrames(1);
    EXPECT_EQ(runner.stamps.size(), 2u);  // f0, f1
    runner.flag = true;
    rt.RunFrames(1);
    ASSERT_EQ(runner.stamps.size(), 4u);
    EXPECT_EQ(runner.stamps[2].what, "f2");
    EXPECT_EQ(runner.stamps[3].what, "flag");
}

TEST_F(RoutineTest, StoppingFromInsideOnlyMarksTheRoutine) {
    auto h = runner.StartRoutine(runner.StopsItself());
    EXPECT_FALSE(rt.Runtime().Routines().IsRunning(h));
    rt.Advance(1.0);
    ASSERT_EQ(runner.stamps.size(), 2u);
    EXPECT_EQ(runner.stamps[1].what, "after stop, same step");
    EXPECT_EQ(rt.Runtime().Routines().Count(), 0u);
}

TEST_F(RoutineTest, PausedRoutineKeepsItsPlaceAndResumingCompletesTheWaitAtOnce) {
    auto& scheduler = rt.Runtime().Routines();
    runner.kept = runner.StartRoutine(runner.Ticks(5));  // tick 5 at once
    rt.Advance(0.5);
    scheduler.Pause(runner.kept);
    rt.Advance(10.0);
    ASSERT_EQ(runner.stamps.size(), 1u) << "nothing happens while paused";
    scheduler.Resume(runner.kept);
    ASSERT_EQ(runner.stamps.size(), 2u) << "resume ticks immediately";
    EXPECT_EQ(runner.stamps[1].what, "tick 4");
    rt.Advance(1.0);
    EXPECT_EQ(runner.stamps.back().what, "tick 3");
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwnersDeactivationAndTeardown) {
    runner.StartRoutine(runner.Ticks(10));
    rt.Advance(1.0);
    const auto seen = runner.stamps.size();
    runner.Object().SetActive(false);
    rt.Advance(3.0);
    EXPECT_EQ(runner.stamps.size(), seen);
    EXPECT_EQ(rt.Runtime().Routines().Count(), 0u);

    auto& other = rt.World().CreateObject("Other").AddComponent<Runner>();
    other.StartRoutine(other.Ticks(10));
    platform::SceneObject::Destroy(other.Object());
    rt.Advance(2.0);
    EXPECT_EQ(rt.Runtime().Routines().Count(), 0u);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndTheOthersGoOn) {
    platform::log::ScopedLogCapture log;
    runner.StartRoutine(runner.Fails());
    runner.StartRoutine(runner.Ticks(2));
    rt.Advance(3.0);
    EXPECT_TRUE(log.Contains(platform::log::Level::Error, "routine failure"));
    EXPECT_EQ(runner.stamps.back().what, "done");
}

TEST_F(RoutineTest, NextDueTimeLetsAVirtualClockJump) {
    runner.StartRoutine(runner.Ticks(1));
    const double t0 = runner.Now();
    rt.Runtime().RunFrameAtNextDue(10'000'000);
    ASSERT_EQ(runner.stamps.back().what, "done");
    EXPECT_NEAR(runner.Now() - t0, 1.0, 1e-9);
}

}  // namespace
