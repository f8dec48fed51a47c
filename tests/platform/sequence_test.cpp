// Sequences: placement (append, join, insert, intervals), the order of every
// callback, values handed from one tween to the next, loops, and the rules
// for building and controlling them.

#include "platform/tween/sequence.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/tween/tween_system.hpp"
#include "support/tween_fixture.hpp"

namespace {

using platform::Ease;
using platform::LoopType;
using platform::Sequence;
using platform::Tween;
using platform::Vec2;

struct SequenceTest : testing_support::TweenFixture {
    template <typename H>
    H Recorded(H t, const std::string& name) {
        t.OnStart([this, name] { events.push_back(name + " start"); })
            .OnPlay([this, name] { events.push_back(name + " play"); })
            .OnComplete([this, name] { events.push_back(name + " complete"); })
            .OnKill([this, name] { events.push_back(name + " kill"); });
        return t;
    }
    Tween Linear(Tween t) { return t.SetEase(Ease::Linear); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

TEST_F(SequenceTest, CallbacksComeInTimelineOrder) {
    // 0.0  a (x, 1 s) and b (y, 0.5 s) joined to it
    // 0.25 callback
    // 1.0  an interval of 0.5 s
    // 1.5  c (scale, 0.5 s) with its own delay of 0.25 s: starts at 1.75
    // 0.6  d inserted (rotation, 0.2 s)
    const std::int64_t start = Now();
    Sequence seq = Recorded(Sequence::Create(), "seq");
    seq.Append(Recorded(Tween::AnchorPosX(box, 100.0f, 1.0f), "a"))
        .Join(Recorded(Tween::AnchorPosY(box, 50.0f, 0.5f), "b"))
        .InsertCallback(0.25f, [this] { events.push_back("callback"); })
        .AppendInterval(0.5f)
        .Append(Recorded(Tween::Scale(box, 2.0f, 0.5f).SetDelay(0.25f), "c"))
        .Insert(0.6f, Recorded(Tween::Rotate(box, 90.0f, 0.2f), "d"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.25f);

    rt.RunFrames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"seq start", "seq play", "a start", "a play", "b start", "b play"}));
    RunUntil(start, 0.25);
    EXPECT_EQ(Take(), (std::vector<std::string>{"callback"}));
    RunUntil(start, 0.5);
    EXPECT_EQ(Take(), (std::vector<std::string>{"b complete"}));
    RunUntil(start, 0.8);
    EXPECT_EQ(Take(), (std::vector<std::string>{"d start", "d play", "d complete"}));
    RunUntil(start, 1.7);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a complete"}));
    RunUntil(start, 1.75);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c start", "c play"}));
    RunUntil(start, 2.25);
    // Killing the sequence kills what is in it in timeline order too: d (at
    // 0.6 s) before c (at 1.75 s), whatever order they were placed in.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c complete", "seq complete", "seq kill", "a kill", "b kill",
                                                "d kill", "c kill"}));
    EXPECT_EQ(T().anchoredPosition, (Vec2{100.0f, 50.0f}));
    EXPECT_EQ(T().localScale, (Vec2{2.0f, 2.0f}));
    EXPECT_EQ(T().localRotation, 90.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ABigFrameStillRunsEveryCallbackInOrder) {
    Sequence seq = Recorded(Sequence::Create(), "seq");
    seq.Append(Recorded(Tween::AnchorPosX(box, 100.0f, 0.2f), "a"))
        .AppendCallback([this] { events.push_back("callback"); })
        .Append(Recorded(Tween::AnchorPosX(box, 0.0f, 0.2f), "b"));
    rt.Runtime().SetTargetFrameRate(1);  // one frame of a whole second
    rt.RunFrames(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"seq start", "seq play", "a start", "a play", "a complete",
                                                "callback", "b start", "b play", "b complete", "seq complete",
                                                "seq kill", "a kill", "b kill"}));
    EXPECT_EQ(T().anchoredPosition.x, 0.0f);
}

TEST_F(SequenceTest, EachTweenStartsFromWhereThePreviousOneLeftTheValue) {
    const std::int64_t start = Now();
    Sequence::Create()
        .Append(Linear(Tween::AnchorPosX(box, 100.0f, 1.0f)))
        .Append(Linear(Tween::AnchorPosX(box, 40.0f, 1.0f)));
    RunUntil(start, 0.5);
    EXPECT_NEAR(T().anchoredPosition.x, 50.0f, 1e-3);
    RunUntil(start, 1.5);
    EXPECT_NEAR(T().anchoredPosition.x, 70.0f, 1e-3) << "the second leg runs from 100, not from 0";
    RunUntil(start, 2.0);
    EXPECT_EQ(T().anchoredPosition.x, 40.0f);
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheFirstStartValues) {
    const std::int64_t start = Now();
    int steps = 0;
    Sequence seq = Sequence::Create()
                       .Append(Linear(Tween::AnchorPosX(box, 100.0f, 1.0f)))
                       .Append(Linear(Tween::AnchorPosX(box, 40.0f, 1.0f)))
                       .SetLoops(3, LoopType::Restart)
                       .OnStepComplete([&steps] { ++steps; });
    RunUntil(start, 2.5);
    EXPECT_NEAR(T().anchoredPosition.x, 50.0f, 1e-3);
    RunUntil(start, 3.5);
    EXPECT_NEAR(T().anchoredPosition.x, 70.0f, 1e-3);
    EXPECT_EQ(steps, 1);
    RunUntil(start, 6.0);
    EXPECT_EQ(T().anchoredPosition.x, 40.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    const std::int64_t start = Now();
    std::vector<double> calls;
    Sequence seq = Sequence::Create()
                       .Append(Linear(Tween::AnchorPosX(box, 100.0f, 1.0f)))
                       .Append(Linear(Tween::AnchorPosY(box, 100.0f, 1.0f)))
                       .InsertCallback(0.5f, [&] { calls.push_back(static_cast<double>(Now() - start) / 1e6); })
                       .SetLoops(-1, LoopType::Yoyo);
    RunUntil(start, 2.5);  // backwards, 1.5 s along the timeline
    EXPECT_NEAR(T().anchoredPosition.x, 100.0f, 1e-3);
    EXPECT_NEAR(T().anchoredPosition.y, 50.0f, 1e-3);
    RunUntil(start, 3.5);  // backwards, 0.5 s along
    EXPECT_NEAR(T().anchoredPosition.x, 50.0f, 1e-3);
    EXPECT_NEAR(T().anchoredPosition.y, 0.0f, 1e-3);
    RunUntil(start, 4.75);  // forwards again, 0.75 s along
    EXPECT_NEAR(T().anchoredPosition.x, 75.0f, 1e-3);
    ASSERT_EQ(calls.size(), 3u) << "the callback is passed forwards, backwards and forwards";
    EXPECT_NEAR(calls[0], 0.5, 0.02);
    EXPECT_NEAR(calls[1], 3.5, 0.02);
    EXPECT_NEAR(calls[2], 4.5, 0.02);
    seq.Kill();
}

TEST_F(SequenceTest, PrependIntervalShiftsEverythingPlaced) {
    const std::int64_t start = Now();
    Sequence seq = Sequence::Create()
                       .Append(Recorded(Linear(Tween::AnchorPosX(box, 100.0f, 1.0f)), "a"))
                       .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    RunUntil(start, 0.45);
    EXPECT_TRUE(events.empty());
    RunUntil(start, 1.0);
    EXPECT_NEAR(T().anchoredPosition.x, 50.0f, 1e-3);
}

TEST_F(SequenceTest, PauseRestartAndCompleteActOnTheWholeTimeline) {
    const std::int64_t start = Now();
    Sequence seq = Recorded(Sequence::Create(), "seq");
    seq.Append(Linear(Tween::AnchorPosX(box, 100.0f, 1.0f))).Append(Linear(Tween::AnchorPosY(box, 100.0f, 1.0f)));
    seq.SetAutoKill(false);
    RunUntil(start, 0.5);
    seq.Pause();
    rt.Advance(1.0);
    EXPECT_NEAR(T().anchoredPosition.x, 50.0f, 1e-3);
    seq.Restart();
    EXPECT_EQ(T().anchoredPosition, (Vec2{0.0f, 0.0f}));
    seq.Complete();
    EXPECT_EQ(T().anchoredPosition, (Vec2{100.0f, 100.0f}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"seq start", "seq play", "seq play", "seq complete"}));
    seq.Kill();
    EXPECT_EQ(Take(), (std::vector<std::string>{"seq kill"}));
}

TEST_F(SequenceTest, BuildingRulesAreKept) {
    platform::log::ScopedLogCapture capture;
    Sequence seq = Sequence::Create();
    Tween inside = Tween::AnchorPosX(box, 10.0f, 1.0f);
    seq.Append(inside);

    // A tween in a sequence is not placed twice nor controlled on its own.
    Sequence other = Sequence::Create().Append(inside);
    EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
    inside.Pause();
    EXPECT_TRUE(inside.IsActive());
    rt.RunFrames(1);

    // A started sequence takes nothing more.
    seq.Append(Tween::AnchorPosY(box, 10.0f, 1.0f));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    EXPECT_EQ(capture.Count(platform::log::Level::Warning), 3);

    // Killing the sequence kills what is in it.
    seq.Kill();
    EXPECT_FALSE(inside.IsActive());
}

TEST_F(SequenceTest, GoesOnWhenATargetInsideIsGoneButStopsWithItsLink) {
    platform::SceneObject& other = rt.World().CreateObject("Other");
    const std::int64_t start = Now();
    bool completed = false;
    Sequence::Create()
        .Append(Tween::AnchorPosX(other, 100.0f, 0.5f))
        .Append(Tween::AnchorPosX(box, 100.0f, 0.5f))
        .OnComplete([&completed] { completed = true; });
    rt.RunFrames(2);
    platform::SceneObject::Destroy(other);
    RunUntil(start, 1.0);
    EXPECT_TRUE(completed);
    EXPECT_EQ(T().anchoredPosition.x, 100.0f);

    platform::SceneObject& holder = rt.World().CreateObject("Holder");
    completed = false;
    Sequence linked = Sequence::Create()
                          .Append(Tween::AnchorPosY(box, 100.0f, 0.5f))
                          .SetLink(holder)
                          .OnComplete([&completed] { completed = true; });
    rt.RunFrames(2);
    platform::SceneObject::Destroy(holder);
    rt.Advance(1.0);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_LT(T().anchoredPosition.y, 100.0f);
}

}  // namespace
