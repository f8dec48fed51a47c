// The timer's text through a game's signals, timed and untimed, and its
// subscriptions gone with it.

#include "ui/game/game_timer_widget.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/level_data.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/text.hpp"
#include "support/test_runtime.hpp"
#include "ui/game/game_widget_templates.hpp"

namespace sv {
namespace {

struct Level {
    bool timed;
};
struct Tick {
    float seconds;
};
struct TryAgain {};
using Step = std::variant<Level, Tick, TryAgain>;

class TimerStage : public ::testing::Test {
protected:
    TimerStage() {
        ServiceLocator::Initialize();
        ServiceLocator::Current().Register<EventBus>(&bus);
        platform::SceneObject& o = rt.World().CreateObject("Canvas").AddChild(BuildGameTimerWidget(ScreenLayout{}));
        timer = o.GetComponent<GameTimerWidget>();
        rt.RunFrames(1);
    }

    void Play(const Step& step) {
        if (const auto* level = std::get_if<Level>(&step)) {
            bus.Invoke(SetLevelSignal(std::make_shared<LevelData>(15, std::vector<int>{}, std::vector<int>{},
                                                                  std::vector<int>{}, level->timed, 30),
                                      false));
        } else if (const auto* tick = std::get_if<Tick>(&step)) {
            bus.Invoke(QuestionTimerTickSignal(tick->seconds));
        } else {
            bus.Invoke(GameTryAgainSignal());
        }
    }
    std::string Text() const { return timer->_timerText->text; }

    EventBus bus;  // outlives the scene, whose teardown unsubscribes from it
    testing_support::TestRuntime rt;
    GameTimerWidget* timer = nullptr;
};

TEST_F(TimerStage, ShowsTheSecondsLeftOrInfinityThroughAGame) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> texts;  // after each step
    };
    const Case cases[] = {
        {"timed: the ticks, then time out shows the full time",
         {Level{true}, Tick{29}, Tick{10}, Tick{1}, Tick{0}},
         {"30", "29", "10", "1", "30"}},
        {"timed: a try-again shows the full time", {Level{true}, Tick{12}, TryAgain{}}, {"30", "12", "30"}},
        {"untimed from the level on and after a try-again", {Level{false}, TryAgain{}}, {"∞", "∞"}},
    };
    EXPECT_EQ(Text(), "30");  // before the first tick of the first question
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.steps.size(), c.texts.size());
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            Play(c.steps[i]);
            EXPECT_EQ(Text(), c.texts[i]) << "after step " << i;
        }
    }
}

TEST_F(TimerStage, DestroyedItHearsNoMoreSignals) {
    platform::SceneObject::Destroy(timer->Object());
    rt.RunFrames(1);
    // Under the sanitizers a handler left on the bus would touch freed memory here.
    Play(Level{false});
    Play(Tick{5});
    Play(TryAgain{});
    SUCCEED();
}

}  // namespace
}  // namespace sv
