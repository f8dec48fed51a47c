#include "gameplay/signal_spawner.hpp"

#include <gtest/gtest.h>

#include "core/signals.hpp"
#include "gameplay_fixture.hpp"

namespace {

using gameplay_test::Journal;
using gameplay_test::MakeLevel;
using gameplay_test::MakeQuestion;
using gameplay_test::Recorder;

constexpr std::int64_t kSecond = 1'000'000;

struct Clock : gameplay_test::Stage {
    explicit Clock(bool timed) {
        spawner = &World().CreateObject("SignalSpawner").AddComponent<sv::SignalSpawner>();
        spawner->Init();
        rt.RunFrames(1);
        bus.Invoke(sv::SetLevelSignal(MakeLevel(15, {5, 10}, timed), false));
    }

    void Show(int rung = 1) {
        shownAt = Now();
        bus.Invoke(sv::ShowQuestionSignal(rung, MakeQuestion(rung)));
    }
    // Seconds since the question was shown, for each tick.
    std::vector<double> TickTimes() const {
        std::vector<double> out;
        for (auto t : ticks.times) out.push_back(static_cast<double>(t - shownAt) / kSecond);
        return out;
    }
    std::vector<float> TickValues() const {
        std::vector<float> out;
        for (const auto& t : ticks.signals) out.push_back(t.Progress);
        return out;
    }

    sv::SignalSpawner* spawner = nullptr;
    std::int64_t shownAt = 0;
    Journal journal;
    Recorder<sv::QuestionTimerTickSignal> ticks{bus};
    Recorder<sv::GameTimerFinishedSignal> finished{bus, &journal};
    Recorder<sv::MakeSuspenseSignal> suspense{bus, &journal};
    Recorder<sv::CheckAnswerTheQuestionSignal> reveal{bus, &journal};
    Recorder<sv::AnswerTheQuestionNextSignal> verdict{bus, &journal};
};

TEST(SignalSpawner, AQuestionLeftAloneTicksThirtyTimesThenTimesOut) {
    Clock clock(true);
    clock.Show();
    EXPECT_TRUE(clock.spawner->isQuestionTimerRunning);
    clock.Advance(29.5);
    EXPECT_EQ(clock.ticks.Count(), 29u);
    EXPECT_EQ(clock.finished.Count(), 0u);
    clock.Advance(1.0);
    ASSERT_EQ(clock.ticks.Count(), 30u);
    std::vector<float> values;
    std::vector<double> times;
    for (int i = 29; i >= 0; --i) values.push_back(static_cast<float>(i));
    for (int i = 1; i <= 30; ++i) times.push_back(i);
    EXPECT_EQ(clock.TickValues(), values);
    EXPECT_EQ(clock.TickTimes(), times);  // exactly on the second, on the virtual clock
    ASSERT_EQ(clock.finished.Count(), 1u);
    EXPECT_EQ(clock.finished.times[0], clock.ticks.times.back());
    EXPECT_FALSE(clock.spawner->isQuestionTimerRunning);
    clock.Advance(5);
    EXPECT_EQ(clock.ticks.Count(), 30u);
}

TEST(SignalSpawner, TheRevealKeepsItsPausesInEveryGame) {
    struct Case {
        bool timed;
        bool shielded;
        double check;
        double next;
    };
    for (const Case c : {Case{true, false, 1.4, 4.4}, Case{true, true, 0.8, 2.2}, Case{false, false, 1.4, 4.4},
                         Case{false, true, 0.8, 2.2}}) {
        SCOPED_TRACE(std::string(c.timed ? "timed" : "untimed") + (c.shielded ? ", shielded" : ""));
        Clock clock(c.timed);
        clock.Show();
        clock.Advance(3);
        const std::int64_t pressed = clock.Now();
        clock.bus.Invoke(sv::AnswerTheQuestionSignal(2, c.shielded));
        // The suspense goes out within the press itself.
        ASSERT_EQ(clock.suspense.Count(), 1u);
        EXPECT_EQ(clock.suspense.Last().suspensePushedButtonID, 2);
        EXPECT_EQ(clock.suspense.times[0], pressed);
        clock.Advance(6);
        ASSERT_EQ(clock.reveal.Count(), 1u);
        ASSERT_EQ(clock.verdict.Count(), 1u);
        EXPECT_EQ(clock.reveal.times[0] - pressed, static_cast<std::int64_t>(c.check * kSecond));
        EXPECT_EQ(clock.verdict.times[0] - pressed, static_cast<std::int64_t>(c.next * kSecond));
        EXPECT_EQ(clock.reveal.Last().answerID, 2);
        EXPECT_EQ(clock.reveal.Last().Shielded, c.shielded);
        EXPECT_EQ(clock.verdict.Last().Shielded, c.shielded);
        if (!c.timed) {
            EXPECT_EQ(clock.ticks.Count(), 0u);
        }
        EXPECT_EQ(clock.journal.entries, (std::vector<std::string>{"MakeSuspenseSignal", "CheckAnswerTheQuestionSignal",
                                                                   "AnswerTheQuestionNextSignal"}));
    }
}

TEST(SignalSpawner, AnUntimedGameNeverTicks) {
    Clock clock(false);
    clock.Show();
    clock.bus.Invoke(sv::UseFriendHelpLifelineSignal());
    clock.bus.Invoke(sv::CloseLifelineDialogSignal());
    clock.Advance(40);
    EXPECT_EQ(clock.ticks.Count(), 0u);
    EXPECT_EQ(clock.finished.Count(), 0u);
    EXPECT_FALSE(clock.spawner->isQuestionTimerRunning);
}

TEST(SignalSpawner, TheFriendChatHoldsTheCountdown) {
    Clock clock(true);
    clock.Show();
    clock.Advance(18.5);  // ticks 29 .. 12 are out, the next second is half gone
    ASSERT_EQ(clock.ticks.Last().Progress, 12.0f);
    clock.bus.Invoke(sv::UseFriendHelpLifelineSignal());
    EXPECT_FALSE(clock.spawner->isQuestionTimerRunning);
    clock.Advance(20);
    EXPECT_EQ(clock.ticks.Last().Progress, 12.0f);
    const std::size_t before = clock.ticks.Count();
    const std::int64_t closed = clock.Now();
    clock.bus.Invoke(sv::CloseLifelineDialogSignal());
    // 11 shows the moment the chat closes, then one a second again.
    ASSERT_EQ(clock.ticks.Count(), before + 1);
    EXPECT_EQ(clock.ticks.Last().Progress, 11.0f);
    EXPECT_EQ(clock.ticks.times.back(), closed);
    EXPECT_TRUE(clock.spawner->isQuestionTimerRunning);
    clock.Advance(1);
    EXPECT_EQ(clock.ticks.Last().Progress, 10.0f);
    EXPECT_EQ(clock.ticks.times.back() - closed, kSecond);
    clock.Advance(10);
    EXPECT_EQ(clock.finished.Count(), 1u);
    // Closing again after the time is up changes nothing.
    clock.bus.Invoke(sv::CloseLifelineDialogSignal());
    EXPECT_FALSE(clock.spawner->isQuestionTimerRunning);
    clock.Advance(3);
    EXPECT_EQ(clock.finished.Count(), 1u);
}

TEST(SignalSpawner, AReplacementQuestionGetsOneFreshCountdown) {
    Clock clock(true);
    clock.Show();
    clock.Advance(10.2);
    clock.bus.Invoke(sv::UseFriendHelpLifelineSignal());
    clock.Show();  // the change-question lifeline, with the chat still open
    clock.bus.Invoke(sv::CloseLifelineDialogSignal());
    const std::size_t before = clock.ticks.Count();
    clock.Advance(30.5);
    // One countdown only: 30 ticks from 29 down, on the replacement's clock.
    ASSERT_EQ(clock.ticks.Count() - before, 30u);
    EXPECT_EQ(clock.ticks.signals[before].Progress, 29.0f);
    EXPECT_EQ(clock.ticks.times[before] - clock.shownAt, kSecond);
    EXPECT_EQ(clock.finished.Count(), 1u);
}

TEST(SignalSpawner, WhatStopsTheCountdown) {
    struct Case {
        const char* what;
        std::function<void(sv::EventBus&)> act;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"an unshielded answer", [](sv::EventBus& b) { b.Invoke(sv::AnswerTheQuestionSignal(0, false)); }, false},
        {"a shielded answer", [](sv::EventBus& b) { b.Invoke(sv::AnswerTheQuestionSignal(0, true)); }, true},
        {"a right answer", [](sv::EventBus& b) { b.Invoke(sv::AnswerCorrectSignal()); }, false},
        {"the game's stop", [](sv::EventBus& b) { b.Invoke(sv::GameStopSignal()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock clock(true);
        clock.Show();
        clock.Advance(5.5);
        c.act(clock.bus);
        EXPECT_EQ(clock.spawner->isQuestionTimerRunning, c.keepsRunning);
        const std::size_t before = clock.ticks.Count();
        clock.Advance(30);
        EXPECT_EQ(clock.ticks.Count() > before, c.keepsRunning);
        EXPECT_EQ(clock.finished.Count(), c.keepsRunning ? 1u : 0u);
    }
}

TEST(SignalSpawner, TheTimerFlagIsKnownBeforeTheFirstQuestionOfTheLevel) {
    // A subscriber of the level that asks the first question at once, the way
    // a common game does, subscribed before the spawner.
    struct Asker {
        sv::EventBus* bus;
        void OnLevel(const sv::SetLevelSignal&) { bus->Invoke(sv::ShowQuestionSignal(1, MakeQuestion(1))); }
    };
    gameplay_test::Stage stage;
    Asker asker{&stage.bus};
    stage.bus.Subscribe<sv::SetLevelSignal>(&asker, &Asker::OnLevel, 0);
    auto& spawner = stage.World().CreateObject("SignalSpawner").AddComponent<sv::SignalSpawner>();
    spawner.Init();
    Recorder<sv::QuestionTimerTickSignal> ticks(stage.bus);
    stage.bus.Invoke(sv::SetLevelSignal(MakeLevel(), false));
    EXPECT_TRUE(spawner.isQuestionTimerRunning);
    stage.Advance(1);
    EXPECT_EQ(ticks.Count(), 1u);
    stage.bus.Unsubscribe<sv::SetLevelSignal>(&asker, &Asker::OnLevel);
}

}  // namespace
