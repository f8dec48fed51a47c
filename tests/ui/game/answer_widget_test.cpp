// The four answer plates on a canvas, pressed by pointer and keys: what each
// look shows and allows, what a press publishes, and that a new text is
// fitted at once.

#include "ui/game/answer_widget.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "support/ui_fixture.hpp"
#include "ui/game/game_widget_templates.hpp"

namespace sv {
namespace {

namespace kit = platform::kit;

struct AnswerLog {
    std::vector<std::pair<int, bool>> answers;
    void On(const AnswerTheQuestionSignal& s) { answers.emplace_back(s.answerID, s.Shielded); }
};

class AnswerWidgetStage : public testing_support::UiCanvasFixture {
protected:
    AnswerWidgetStage() {
        ServiceLocator::Initialize();
        ServiceLocator::Current().Register<EventBus>(&bus);
        bus.Subscribe<AnswerTheQuestionSignal>(&log, &AnswerLog::On);
        for (int i = 0; i < kAnswersCount; ++i) {
            platform::SceneObject& o = canvas.AddChild(BuildAnswerWidget(layout, i));
            kit::Place(o, kit::At({0.5f, 1.0f}, layout.answerSize, {0.0f, -200.0f - 170.0f * static_cast<float>(i)}));
            widgets.push_back(o.GetComponent<AnswerWidget>());
            widgets.back()->Init(i);
        }
        Frame();
    }

    void TapWidget(int i) { Tap(platform::RectGeometry::CanvasRect(widgets[i]->Object()).Center()); }
    void Key(platform::Key key) {
        ui.Input().Push(platform::InputEvent::KeyDown(key));
        Frame();
    }

    ScreenLayout layout;
    EventBus bus;
    AnswerLog log;
    std::vector<AnswerWidget*> widgets;
};

using Answers = std::vector<std::pair<int, bool>>;

TEST_F(AnswerWidgetStage, EachLookSetsPlateColoursIconAndWhetherThePlateCanBePressed) {
    struct Case {
        const char* name;
        std::function<void(AnswerWidget&)> apply;
        AnswerLook look;
        const char* sprite;
        const char* icon;  // "" when the look has none
        bool pressable;
        bool shielded;
    };
    const Case cases[] = {
        {"common", [](AnswerWidget& w) { w.SetAsCommon(); }, AnswerLook::Common, "game/answer_common", "", true, false},
        {"shielded", [](AnswerWidget& w) { w.ShieldAnswer(); }, AnswerLook::Shielded, "game/answer_shielded",
         "game/icon_shielded", true, true},
        {"unshielded", [](AnswerWidget& w) { w.ShieldAnswer(); w.UnshieldAnswer(); }, AnswerLook::Common,
         "game/answer_common", "", true, false},
        {"disabled", [](AnswerWidget& w) { w.DisableAnswer(); }, AnswerLook::Disabled, "game/answer_disabled", "",
         false, false},
        {"suspense", [](AnswerWidget& w) { w.SuspenseAnswer(); }, AnswerLook::Suspense, "game/answer_suspense",
         "game/icon_suspense", false, false},
        {"right", [](AnswerWidget& w) { w.SuspenseAnswer(); w.RightAnswer(); }, AnswerLook::Right,
         "game/answer_right", "game/icon_right", false, false},
        {"wrong", [](AnswerWidget& w) { w.SuspenseAnswer(); w.WrongAnswer(); }, AnswerLook::Wrong,
         "game/answer_wrong", "game/icon_wrong", false, false},
        // The shield used up: suspense, wrong, then common and pressable again.
        {"shield used up",
         [](AnswerWidget& w) { w.ShieldAnswer(); w.SuspenseAnswer(); w.WrongAnswer(); w.SetAsCommon(); },
         AnswerLook::Common, "game/answer_common", "", true, false},
    };
    AnswerWidget& w = *widgets[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.SetAsCommon();
        c.apply(w);
        Frame();
        EXPECT_EQ(w.Look(), c.look);
        EXPECT_EQ(w._answerButtonImage->sprite.Name(), c.sprite);
        EXPECT_EQ(w._answerStateIcon->Object().ActiveSelf(), std::string(c.icon) != "");
        EXPECT_EQ(w._answerStateIcon->sprite.Name(), c.icon);
        // Both labels take the look's colour, and the plate is not greyed when it cannot be pressed.
        EXPECT_EQ(w._answerLetterLabel->color, w._answerTextLabel->color);
        EXPECT_EQ(w._answerButtonImage->transitionTint, (platform::Color{255, 255, 255, 255}));
        EXPECT_EQ(w.IsShielded(), c.shielded);

        log.answers.clear();
        TapWidget(1);
        Key(platform::Key::B);
        EXPECT_EQ(log.answers, c.pressable ? (Answers{{1, c.shielded}, {1, c.shielded}}) : Answers{});
    }
}

TEST_F(AnswerWidgetStage, LettersAndKeysPressTheirOwnAnswer) {
    const std::pair<platform::Key, int> keys[] = {
        {platform::Key::A, 0},    {platform::Key::B, 1},    {platform::Key::C, 2},    {platform::Key::D, 3},
        {platform::Key::Num1, 0}, {platform::Key::Num2, 1}, {platform::Key::Num3, 2}, {platform::Key::Num4, 3},
    };
    for (const auto& [key, index] : keys) {
        SCOPED_TRACE(index);
        EXPECT_EQ(widgets[index]->_answerLetterLabel->text, kAnswerLetters[static_cast<std::size_t>(index)]);
        log.answers.clear();
        Key(key);
        EXPECT_EQ(log.answers, (Answers{{index, false}}));
    }
}

TEST_F(AnswerWidgetStage, AShieldedAnswerTakenAwayByTheFiftyFiftyStaysUnpressableAndShieldedUntilCommon) {
    AnswerWidget& w = *widgets[2];
    w.ShieldAnswer();
    w.DisableAnswer();
    Frame();
    EXPECT_TRUE(w.IsShielded());
    TapWidget(2);
    Key(platform::Key::Num3);
    EXPECT_TRUE(log.answers.empty());

    w.SetAsCommon();
    EXPECT_FALSE(w.IsShielded());
    TapWidget(2);
    EXPECT_EQ(log.answers, (Answers{{2, false}}));
}

TEST_F(AnswerWidgetStage, ASecondInitRenumbersThePlateWithoutASecondPress) {
    widgets[0]->Init(3);
    TapWidget(0);
    EXPECT_EQ(log.answers, (Answers{{3, false}}));
}

TEST_F(AnswerWidgetStage, ANewTextIsFittedAtOnceBeforeTheNextFrame) {
    platform::Text& label = *widgets[0]->_answerTextLabel.Get();
    widgets[0]->setText("Рим");
    EXPECT_EQ(label.PlainText(), "Рим");
    EXPECT_EQ(label.UsedFontSize(), layout.answerTextSize);
    // Too long for one line at the full size: shrunk now, not at the next frame.
    widgets[0]->setText("Сергей Рахманинов и Пётр Ильич Чайковский, Николай Римский-Корсаков и Модест Мусоргский");
    EXPECT_LT(label.UsedFontSize(), layout.answerTextSize);
    EXPECT_GE(label.UsedFontSize(), layout.answerTextMinSize);
}

}  // namespace
}  // namespace sv
