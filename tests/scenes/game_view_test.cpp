// The real game scene played on its real game view, by pointer presses and
// keys routed through the UI as a player's would be: a whole game won, the
// lifelines' looks on the answers, the fireproof sum chosen on the selector,
// and the leave, stop and sponsor dialogs.

#include "ui/game/game_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals.hpp"
#include "core/string_constants.hpp"
#include "gameplay/game_host.hpp"
#include "gameplay/gameplay_fixture.hpp"
#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "platform/ui/ui_system.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/test_runtime.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/simple_dialog.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/game/answer_widget.hpp"
#include "ui/game/game_over_view.hpp"
#include "ui/game/progress_list_aside_dialog.hpp"

namespace {

using platform::Key;
using sc = sv::StringConstants;
using gameplay_test::Recorder;

struct StageOptions {
    bool landscape = false;
    std::string hardness = "CommonGame";
    bool timed = false;
};

testing_support::TestRuntimeOptions Screen(bool landscape) {
    testing_support::TestRuntimeOptions options;
    if (landscape) {
        options.width = 1920;
        options.height = 1080;
    }
    return options;
}

// The game scene with the UI system that routes presses and keys to it.
class Stage {
public:
    explicit Stage(const StageOptions& options = {}) : _rt(Screen(options.landscape)) {
        auto& prefs = _rt.Prefs();
        prefs.SetString(sc::SELECTED_GAME_COLLECTION, "vantor");
        prefs.SetInt(sc::FOCUSED_GAME_COLLECTION, 0);
        prefs.SetString(sc::SELECTED_GAME_HARDNESS, options.hardness);
        prefs.SetInt(sc::SETTINGS_TIMED_GAME, options.timed ? 1 : 0);
        prefs.SetInt(sc::SETTINGS_SCREEN_ORIENTATION, options.landscape ? 1 : 0);
        const char* lifelines[] = {"FiftyFiftyLifeline", "AudienceHelpLifeline", "CanMakeMistakeLifeline"};
        for (int i = 0; i < 3; ++i)
            prefs.SetString(std::string(sc::SELECTED_LIFELINE) + std::to_string(i), lifelines[i]);
        sv::app::RegisterScenes(_rt.Runtime());
        if (!_rt.Runtime().LoadSceneNow(sc::GAME_SCENE_NAME)) throw std::runtime_error("GameScene did not load");
        _ui = std::make_unique<platform::UiSystem>(_rt.Runtime(), nullptr);
        _rt.RunFrames(1);
    }

    sv::EventBus& Bus() { return *sv::ServiceLocator::Current().Get<sv::EventBus>(); }
    sv::GameView& View() { return *sv::ViewsManager::GetView<sv::GameView>(); }
    sv::Question& Question() { return *sv::ServiceLocator::Current().Get<sv::GameHost>()->CurrentQuestion(); }
    int Right() { return Question().GetRightAnswerID(); }
    int Wrong() {
        for (int i = 0; i < 4; ++i) {
            if (!Question().IsRightAnswer(i) && !Question().IsAnswerHidden(i)) return i;
        }
        throw std::runtime_error("no wrong answer shown");
    }
    sv::AnswerWidget& Answer(int i) { return *View()._answerWidgets[static_cast<std::size_t>(i)].Get(); }
    std::string Scene() { return _rt.Runtime().Scenes().ActiveSceneName(); }
    platform::KeyValueStore& Prefs() { return _rt.Prefs(); }
    testing_support::FakeAdsSdk& Ads() { return _ads.Sdk(); }
    void Advance(double seconds) { _rt.Advance(seconds); }

    // A press where the selector's element shows, as a finger would; false
    // when no such element can be pressed (hidden, covered, not interactable).
    bool Click(const std::string& selector) {
        std::string error;
        const auto target = _ui->Find(selector, true, error);
        if (!target) return false;
        _ui->Input().Push(platform::InputEvent::PointerDown(target->center));
        _ui->Input().Push(platform::InputEvent::PointerUp(target->center));
        _rt.RunFrames(1);
        return true;
    }
    void Press(Key key) {
        _ui->Input().Push(platform::InputEvent::KeyDown(key));
        _rt.RunFrames(1);
    }
    // Clicks the right answer and waits for the next question.
    void AnswerRight() {
        ASSERT_TRUE(Click("name=AnswerWidget" + std::to_string(Right())));
        Advance(4.45);
    }

private:
    testing_support::ScopedFakeAdsSdk _ads;
    testing_support::TestRuntime _rt;
    std::unique_ptr<platform::UiSystem> _ui;
};

bool Shown(const platform::WeakRef<platform::SceneObject>& ref) {
    return ref.Get() && ref.Get()->ActiveInHierarchy();
}

TEST(GameView, AWholeGameIsWonByClicksOnTheAnswersInBothOrientations) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Stage stage({.landscape = landscape});
        sv::GameView& view = stage.View();
        // A common game skips the fireproof phase.
        EXPECT_TRUE(Shown(view._questionHolder));
        EXPECT_FALSE(Shown(view._fireproofSummsDragSelectHolder));
        for (int rung = 1; rung <= 15; ++rung) {
            SCOPED_TRACE(rung);
            ASSERT_EQ(view._questionNumberText->text, std::to_string(rung));
            EXPECT_EQ(view._questionText->text, stage.Question().question);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(stage.Answer(i)._answerTextLabel->text,
                          stage.Question().answers[static_cast<std::size_t>(i)].answerText);
                EXPECT_EQ(stage.Answer(i).Look(), sv::AnswerLook::Common);
            }
            const int right = stage.Right(), other = stage.Wrong();
            ASSERT_TRUE(stage.Click("name=AnswerWidget" + std::to_string(right)));
            // Locked: the pressed answer waits, nothing else can be pressed.
            EXPECT_EQ(stage.Answer(right).Look(), sv::AnswerLook::Suspense);
            EXPECT_FALSE(stage.Click("name=AnswerWidget" + std::to_string(other)));
            EXPECT_FALSE(stage.Click("name=ExitGameButton"));
            stage.Advance(3.5);
            EXPECT_EQ(stage.Answer(right).Look(), sv::AnswerLook::Right);
            stage.Advance(1.0);
        }
        EXPECT_EQ(stage.Prefs().GetInt(sc::MONEY, -1), 1000000);
        EXPECT_FALSE(view.Object().ActiveSelf());
        EXPECT_TRUE(sv::ViewsManager::GetView<sv::GameOverView>()->Object().ActiveSelf());
    }
}

TEST(GameView, FiftyFiftyThenTheShieldMarkTheAnswersAndAShieldedMistakeOpensThemAgain) {
    Stage stage;
    sv::GameView& view = stage.View();
    ASSERT_TRUE(stage.Click("name=FiftyFiftyLifeline"));
    ASSERT_TRUE(stage.Click("name=CanMakeMistakeLifeline"));
    std::vector<sv::AnswerLook> looks;
    for (int i = 0; i < 4; ++i) {
        const sv::AnswerLook expected =
            stage.Question().IsAnswerHidden(i) ? sv::AnswerLook::Disabled : sv::AnswerLook::Shielded;
        EXPECT_EQ(stage.Answer(i).Look(), expected) << i;
    }
    // Used lifelines cannot be pressed again.
    EXPECT_FALSE(stage.Click("name=FiftyFiftyLifeline"));
    const int wrong = stage.Wrong();
    ASSERT_TRUE(stage.Click("name=AnswerWidget" + std::to_string(wrong)));
    stage.Advance(2.25);
    for (int i = 0; i < 4; ++i) {
        const sv::AnswerLook expected =
            stage.Question().IsAnswerHidden(i) ? sv::AnswerLook::Disabled : sv::AnswerLook::Common;
        EXPECT_EQ(stage.Answer(i).Look(), expected) << i;
    }
    EXPECT_EQ(view._questionNumberText->text, "1");
    // Open again: the right answer is pressed and the game goes on.
    stage.AnswerRight();
    EXPECT_EQ(view._questionNumberText->text, "2");
}

// The game-over view's art is made only while the game may end within
// seconds, so a game left for the menu never holds it.
TEST(GameView, TheEndMayBeNearWhileAnAnswerIsJudgedOrTheStopDialogIsOpen) {
    Stage stage;
    sv::GameView& view = stage.View();
    EXPECT_FALSE(view.EndMayBeNear()) << "a question open";
    ASSERT_TRUE(stage.Click("name=ExitGameWithMoneyButton"));
    stage.Advance(0.9);
    EXPECT_TRUE(view.EndMayBeNear()) << "the stop dialog open";
    ASSERT_TRUE(stage.Click("name=NoButton"));
    stage.Advance(1.2);
    EXPECT_FALSE(view.EndMayBeNear()) << "the stop dialog declined";
    ASSERT_TRUE(stage.Click("name=AnswerWidget" + std::to_string(stage.Right())));
    EXPECT_TRUE(view.EndMayBeNear()) << "an answer being judged";
    stage.Advance(4.45);
    ASSERT_EQ(view._questionNumberText->text, "2");
    EXPECT_FALSE(view.EndMayBeNear()) << "the next question open";
}

TEST(GameView, ARiskyGameChoosesItsFireproofRungOnTheSelectorBeforeTheFirstQuestion) {
    Stage stage({.hardness = "RiskyGame"});
    sv::GameView& view = stage.View();
    Recorder<sv::FireproofSummSelectedSignal> chosen(stage.Bus());
    Recorder<sv::ScoreControllerReadySignal> ready(stage.Bus());
    EXPECT_TRUE(Shown(view._fireproofSummsDragSelectHolder));
    EXPECT_TRUE(Shown(view._fireproofSummsTableHolder));
    EXPECT_FALSE(Shown(view._questionHolder));
    EXPECT_FALSE(Shown(view._answerWidgetsHolder));
    // Only leaving is possible meanwhile.
    EXPECT_FALSE(stage.Click("name=ExitGameWithMoneyButton"));
    EXPECT_FALSE(stage.Click("name=FiftyFiftyLifeline"));
    stage.Advance(1.1);  // the token's hint plays first
    stage.Press(Key::Right);
    stage.Advance(0.3);
    stage.Press(Key::Return);
    stage.Advance(0.5);
    ASSERT_EQ(chosen.Count(), 1u);
    ASSERT_EQ(ready.Count(), 1u);
    EXPECT_EQ(ready.Last().ImmutableSumms, std::vector<int>{chosen.Last().SelectedFireproofSumm});
    EXPECT_FALSE(Shown(view._fireproofSummsDragSelectHolder));
    EXPECT_TRUE(Shown(view._questionHolder));
    EXPECT_TRUE(stage.Click("name=FiftyFiftyLifeline"));
}

// What a simple dialog of the view shows: title, message, its buttons' captions in order and which carry an icon.
struct Asked {
    std::string title, message;
    std::vector<std::string> captions;
    std::vector<bool> icons;
    bool dismissible = true;
};

Asked Read(const sv::SimpleDialog& dialog) {
    Asked asked{dialog._title->text, dialog._message->text, {}, {}, dialog.dismissible};
    for (const auto& child : dialog._buttonsHolder->Children()) {
        asked.captions.push_back(platform::kit::CaptionOf(*child->GetComponent<platform::Button>())->text);
        asked.icons.push_back(child->FindChild("Icon") != nullptr);
        // No button answers Return by itself: the player picks one.
        EXPECT_FALSE(child->GetComponent<platform::Button>()->BoundTo(Key::Return)) << asked.captions.back();
    }
    return asked;
}

TEST(GameView, TheLeaveStopAndSponsorDialogsAskInTheirOwnWords) {
    struct Case {
        const char* name;
        void (*open)(Stage&);
        sv::SimpleDialog* (sv::GameView::*dialog)() const;
        Asked expected;
    };
    const Case cases[] = {
        {"leave, by Escape",
         [](Stage& s) { s.Press(Key::Escape); },
         &sv::GameView::LeaveDialog,
         {"Покинуть игру",
          "Вы действительно желаете выйти? Весь прогресс будет утерян.",
          {"Остаться", "Выйти"},
          {false, false},
          true}},
        {"stop",
         [](Stage& s) { ASSERT_TRUE(s.Click("name=ExitGameWithMoneyButton")); },
         &sv::GameView::StopDialog,
         {"Остановить игру",
          "Желаете остановить игру и забрать уже выигранную сумму?",
          {"Да", "Нет"},
          {false, false},
          true}},
        {"sponsor after a wrong answer",
         [](Stage& s) {
             s.AnswerRight();
             s.AnswerRight();
             ASSERT_TRUE(s.Click("name=AnswerWidget" + std::to_string(s.Wrong())));
             s.Advance(4.45);
         },
         &sv::GameView::SponsorDialog,
         {"Помощь спонсора",
          "К сожалению вы ответили неверно, но спонсор игры решает дать вам шанс. Посмотреть рекламу и продолжить "
          "играть дальше?",
          {"Нет", "Да"},
          {false, true},
          false}},
        {"sponsor after a time-out",
         [](Stage& s) { s.Advance(31.0); },
         &sv::GameView::SponsorDialog,
         {"Помощь спонсора",
          "К сожалению время на ответ закончилось, но спонсор игры решает дать вам шанс. Посмотреть рекламу и "
          "продолжить играть дальше?",
          {"Нет", "Да"},
          {false, true},
          false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage({.timed = true});
        stage.Ads().SetInitialised(platform::ads::AdType::RewardedVideo, true);
        stage.Ads().SetLoaded(platform::ads::AdType::RewardedVideo);
        if (std::string(c.name).starts_with("sponsor after a time")) {
            // The sponsor helps from rung 3 on.
            stage.AnswerRight();
            stage.AnswerRight();
        }
        c.open(stage);
        stage.Advance(0.9);
        sv::SimpleDialog* dialog = (stage.View().*c.dialog)();
        ASSERT_NE(dialog, nullptr);
        const Asked asked = Read(*dialog);
        EXPECT_EQ(asked.title, c.expected.title);
        EXPECT_EQ(asked.message, c.expected.message);
        EXPECT_EQ(asked.captions, c.expected.captions);
        EXPECT_EQ(asked.icons, c.expected.icons);
        EXPECT_EQ(asked.dismissible, c.expected.dismissible);
        // Escape takes the dismissing choice, except on the offer, which waits for an answer.
        stage.Press(Key::Escape);
        EXPECT_EQ(dialog->IsOpen(), !c.expected.dismissible);
    }
}

TEST(GameView, TheDialogsChoicesDoWhatTheySay) {
    {
        SCOPED_TRACE("leave: straight to the menu, nothing paid");
        Stage stage;
        stage.AnswerRight();
        auto stops = std::make_unique<Recorder<sv::GameStopSignal>>(stage.Bus());
        ASSERT_TRUE(stage.Click("name=ExitGameButton"));
        stage.Advance(0.9);
        ASSERT_TRUE(stage.Click("name=StayButton"));
        stage.Advance(1.2);
        EXPECT_EQ(stage.View().LeaveDialog(), nullptr);
        stage.Press(Key::Escape);
        stage.Advance(0.9);
        EXPECT_EQ(stops->Count(), 0u);
        stops.reset();  // the bus goes with the scene
        ASSERT_TRUE(stage.Click("name=LeaveButton"));
        stage.Advance(0.1);
        EXPECT_EQ(stage.Scene(), "MenuScene");
        EXPECT_EQ(stage.Prefs().GetInt(sc::MONEY, 0), 0);
    }
    {
        SCOPED_TRACE("stop: the money of the last rung, once");
        Stage stage;
        stage.AnswerRight();
        stage.AnswerRight();
        Recorder<sv::TakeMoneyAndLeaveSignal> took(stage.Bus());
        ASSERT_TRUE(stage.Click("name=ExitGameWithMoneyButton"));
        stage.Advance(0.9);
        ASSERT_TRUE(stage.Click("name=YesButton"));
        stage.Advance(1.5);
        EXPECT_EQ(took.Count(), 1u);
        EXPECT_EQ(stage.Prefs().GetInt(sc::MONEY, 0), 200);
        EXPECT_TRUE(sv::ViewsManager::GetView<sv::GameOverView>()->Object().ActiveSelf());
        EXPECT_EQ(sv::DialogManager::Topmost(), nullptr);
    }
    {
        SCOPED_TRACE("the time runs out with the stop dialog open: it closes, the game is paid once");
        Stage stage({.timed = true});
        stage.AnswerRight();
        Recorder<sv::GamePrizeCalculatedSignal> prizes(stage.Bus());
        ASSERT_TRUE(stage.Click("name=ExitGameWithMoneyButton"));
        stage.Advance(31.0);  // no video is loaded: no sponsor, the game is lost
        EXPECT_EQ(prizes.Count(), 1u);
        EXPECT_EQ(stage.View().StopDialog(), nullptr);
        EXPECT_FALSE(stage.Click("name=YesButton"));
        EXPECT_EQ(prizes.Count(), 1u);
    }
    {
        SCOPED_TRACE("sponsor declined after a wrong answer on rung 7: the fireproof sum of rung 5");
        Stage stage;
        stage.Ads().SetInitialised(platform::ads::AdType::RewardedVideo, true);
        stage.Ads().SetLoaded(platform::ads::AdType::RewardedVideo);
        for (int rung = 1; rung < 7; ++rung) stage.AnswerRight();
        Recorder<sv::AnswerIncorrectSignal> lost(stage.Bus());
        ASSERT_TRUE(stage.Click("name=AnswerWidget" + std::to_string(stage.Wrong())));
        stage.Advance(4.45 + 0.9);
        ASSERT_TRUE(stage.Click("name=NoButton"));
        stage.Advance(1.5);
        EXPECT_EQ(lost.Count(), 1u);
        EXPECT_EQ(stage.Prefs().GetInt(sc::MONEY, 0), 1000);
    }
    {
        SCOPED_TRACE("sponsor accepted: a watched video gives a new question on the same rung");
        Stage stage;
        stage.Ads().SetInitialised(platform::ads::AdType::RewardedVideo, true);
        stage.Ads().SetLoaded(platform::ads::AdType::RewardedVideo);
        for (int rung = 1; rung < 4; ++rung) stage.AnswerRight();
        Recorder<sv::SponsorLifelineRewardedSignal> rewarded(stage.Bus());
        Recorder<sv::ShowQuestionSignal> questions(stage.Bus());
        ASSERT_TRUE(stage.Click("name=AnswerWidget" + std::to_string(stage.Wrong())));
        stage.Advance(4.45 + 0.9);
        ASSERT_TRUE(stage.Click("name=YesButton"));
        stage.Ads().FinishShowing(platform::ads::AdResult::Completed);
        stage.Advance(1.5);
        EXPECT_EQ(rewarded.Count(), 1u);
        ASSERT_EQ(questions.Count(), 1u);
        EXPECT_EQ(questions.Last().qiestionNumber, 4);
        EXPECT_TRUE(stage.View().Object().ActiveSelf());
    }
}

TEST(GameView, LOpensTheProgressListOnlyWhereAPressOnItsButtonWould) {
    struct Case {
        const char* name;
        void (*before)(Stage&);
        bool opens;
    };
    const Case cases[] = {
        {"a question open", [](Stage&) {}, true},
        {"the leave dialog over the view", [](Stage& s) { s.Press(Key::Escape); s.Advance(0.9); }, false},
        {"an answer being revealed",
         [](Stage& s) {
             ASSERT_TRUE(s.Click("name=AnswerWidget" + std::to_string(s.Right())));
             s.Advance(0.5);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        c.before(stage);
        stage.Press(Key::L);
        stage.Advance(0.9);
        auto* list = sv::DialogManager::ShowDialog<sv::ProgressListAsideDialog>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->IsOnShow(), c.opens);
    }
}

}  // namespace
