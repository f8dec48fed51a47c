#include "gameplay/game_controller.hpp"

#include <gtest/gtest.h>

#include "core/signals.hpp"
#include "gameplay/money_controller.hpp"
#include "gameplay/score_controller.hpp"
#include "gameplay_fixture.hpp"
#include "probe_view.hpp"
#include "ui/common/views_manager.hpp"

namespace {

using gameplay_test::MakeLevel;
using gameplay_test::MakeQuestion;
using gameplay_test::ProbeView;
using gameplay_test::Recorder;
using gameplay_test::SumOfRung;

// The wallet, the score and the lifecycle as the game root sets them up,
// with a game-over view that notes what it finds when it is asked to show.
struct Lifecycle : gameplay_test::Stage {
    Lifecycle() {
        Prefs().SetInt("Money", 500);
        platform::SceneObject& holder = World().CreateObject("GUIHolder");
        auto& views = holder.AddComponent<sv::ViewsManager>();
        gameView = &holder.CreateChild("GameView").AddComponent<ProbeView>("GameView");
        gameOver = &holder.CreateChild("GameOverView").AddComponent<ProbeView>("GameOverView");
        views.views = {gameView, gameOver};
        views.initialView = gameView;
        gameOver->onShow = [this] {
            storedWhenShown = Prefs().GetInt("Money", -1);
            stopsWhenShown = static_cast<int>(stops.Count());
        };
        game.Init();
        money.Init();
        score.Init();
        rt.RunFrames(1);
        bus.Invoke(sv::SetLevelSignal(MakeLevel(), false));
    }
    ~Lifecycle() {
        game.Dispose();
        money.Dispose();
        score.Dispose();
    }

    void AnswerRungs(int count) {
        for (int rung = 1; rung <= count; ++rung) {
            bus.Invoke(sv::ShowQuestionSignal(rung, MakeQuestion(rung)));
            bus.Invoke(sv::AnswerCorrectSignal());
        }
        bus.Invoke(sv::ShowQuestionSignal(count + 1, MakeQuestion(count + 1)));
    }

    Recorder<sv::GameStartedSignal> started{bus};
    Recorder<sv::GameStopSignal> stops{bus};
    sv::GameController game;
    sv::MoneyController money;
    sv::ScoreController score;
    ProbeView* gameView = nullptr;
    ProbeView* gameOver = nullptr;
    int storedWhenShown = -1;
    int stopsWhenShown = -1;
};

TEST(GameController, EveryEndingStopsOnceThenShowsTheGameOverView) {
    struct Case {
        const char* what;
        int answered;
        std::function<void(sv::EventBus&)> end;
        int prize;
    };
    const Case cases[] = {
        {"won", 14, [](sv::EventBus& bus) { bus.Invoke(sv::AnswerCorrectSignal()); bus.Invoke(sv::GameQuestionsCompleteSignal()); },
         SumOfRung(15)},
        {"money taken after rung 6", 6, [](sv::EventBus& bus) { bus.Invoke(sv::TakeMoneyAndLeaveSignal()); },
         SumOfRung(6)},
        {"wrong answer on rung 12", 11, [](sv::EventBus& bus) { bus.Invoke(sv::AnswerIncorrectSignal()); },
         SumOfRung(10)},
        {"time out on rung 3", 2, [](sv::EventBus& bus) { bus.Invoke(sv::QuestionTimesUpSignal()); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lifecycle life;
        EXPECT_EQ(life.started.Count(), 1u);
        life.AnswerRungs(c.answered);
        c.end(life.bus);
        EXPECT_EQ(life.stops.Count(), 1u);
        EXPECT_EQ(life.gameOver->shows, 1);
        // The prize was credited and stored before the view was asked for.
        EXPECT_EQ(life.stopsWhenShown, 1);
        EXPECT_EQ(life.storedWhenShown, 500 + c.prize);
        EXPECT_EQ(life.money.Money(), 500 + c.prize);
        EXPECT_TRUE(life.gameOver->Object().ActiveSelf());
        EXPECT_FALSE(life.gameView->Object().ActiveSelf());
        // The game view is remembered, for the way back.
        EXPECT_EQ(sv::ViewsManager::Instance()->HistorySize(), 1u);
    }
}

TEST(GameController, ARightAnswerAloneEndsNothing) {
    Lifecycle life;
    life.AnswerRungs(3);
    EXPECT_EQ(life.stops.Count(), 0u);
    EXPECT_EQ(life.gameOver->shows, 0);
}

}  // namespace
