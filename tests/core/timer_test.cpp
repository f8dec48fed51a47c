#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timer.hpp"
#include "support/test_runtime.hpp"

namespace {

// Records the timer's callbacks with the time each came.
struct TimerJournal {
    std::vector<std::string> events;
    void Attach(sv::Timer& t) {
        auto now = [] { return std::to_string(static_cast<int>(platform::Runtime::Current().Time() * 1000 + 0.5)); };
        t.onTimerTick.AddListener([this, now](int s) { events.push_back("tick " + std::to_string(s) + " @" + now()); });
        t.onTimerStarted.AddListener([this, now] { events.push_back("started @" + now()); });
        t.onTimerStopped.AddListener([this, now] { events.push_back("stopped @" + now()); });
        t.onTimerPaused.AddListener([this] { events.push_back("paused"); });
        t.onTimerUnpaused.AddListener([this] { events.push_back("unpaused"); });
    }
};

struct TimerTest : ::testing::Test {
    testing_support::TestRuntime rt;
    sv::Timer& timer = rt.World().CreateObject("Timer").AddComponent<sv::Timer>();
    TimerJournal journal;
    void SetUp() override { journal.Attach(timer); }
};

TEST_F(TimerTest, CountsDownOneSecondApartAndStopsASecondAfterTheLastTick) {
    timer.Create(3, false, false, 0.0f);
    const int t0 = static_cast<int>(rt.Runtime().Time() * 1000 + 0.5);
    timer.StartTimer();
    rt.Advance(5.0);
    const auto at = [t0](int ms) { return " @" + std::to_string(t0 + ms); };
    EXPECT_EQ(journal.events, (std::vector<std::string>{"started" + at(0), "tick 3" + at(0), "tick 2" + at(1000),
                                                        "tick 1" + at(2000), "stopped" + at(3000)}));
}

TEST_F(TimerTest, ZeroSecondsStartsAndStopsAtOnceWithoutTicks) {
    timer.Create(0, false, false, 0.0f);
    timer.StartTimer();
    ASSERT_EQ(journal.events.size(), 2u);
    EXPECT_EQ(journal.events[0].rfind("started", 0), 0u);
    EXPECT_EQ(journal.events[1].rfind("stopped", 0), 0u);
}

TEST_F(TimerTest, ALoopWaitsBetweenCountdownsAndStartsAgain) {
    timer.Create(3, false, true, 2.0f);
    const int t0 = static_cast<int>(rt.Runtime().Time() * 1000 + 0.5);
    timer.StartTimer();
    rt.Advance(6.5);
    const auto at = [t0](int ms) { return " @" + std::to_string(t0 + ms); };
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"started" + at(0), "tick 3" + at(0), "tick 2" + at(1000), "tick 1" + at(2000),
                                        "stopped" + at(3000), "started" + at(5000), "tick 3" + at(5000),
                                        "tick 2" + at(6000)}));
}

TEST_F(TimerTest, APauseHoldsAtTheNextWholeSecondAndUnpausingTicksAtOnce) {
    timer.Create(5, false, false, 0.0f);
    timer.StartTimer();  // tick 5
    rt.Advance(0.5);
    timer.PauseTimer();  // the second begun finishes: its decrement happens
    rt.Advance(10.0);
    const auto ticksSoFar = std::count_if(journal.events.begin(), journal.events.end(),
                                          [](const std::string& e) { return e.rfind("tick", 0) == 0; });
    EXPECT_EQ(ticksSoFar, 1);
    timer.UnpauseTimer();
    rt.RunFrames(1);
    EXPECT_EQ(journal.events.back().rfind("tick 4", 0), 0u);
}

TEST_F(TimerTest, PauseAndUnpauseOnAnIdleTimerStillReport) {
    timer.PauseTimer();
    EXPECT_FALSE(timer.isPaused);
    timer.UnpauseTimer();
    EXPECT_EQ(journal.events, (std::vector<std::string>{"paused", "unpaused"}));
}

TEST_F(TimerTest, StopEndsTheCountdown) {
    timer.Create(10, false, false, 0.0f);
    timer.StartTimer();
    rt.Advance(1.0);
    timer.StopTimer();
    const auto count = journal.events.size();
    rt.Advance(5.0);
    EXPECT_EQ(journal.events.size(), count);
    EXPECT_FALSE(static_cast<bool>(timer.timerRoutine));
}

}  // namespace
