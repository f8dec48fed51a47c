// The game widgets' registered templates in both orientations: the names the
// automation finds them by, the answer letters and keys, the timer's first
// text, and art for every sprite they name.

#include "ui/game/game_widget_templates.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen_table.hpp"
#include "platform/render/sprite_files.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "support/test_runtime.hpp"
#include "ui/game/answer_widget.hpp"
#include "ui/game/game_timer_widget.hpp"
#include "ui/game/question_widget.hpp"

namespace sv {
namespace {

std::unique_ptr<platform::SceneObject> Build(testing_support::TestRuntime& rt, const std::string& name) {
    return rt.Runtime().Templates().Build(std::string(kGameWidgetsFolder) + name);
}

void ExpectArt(testing_support::TestRuntime& rt, const std::vector<const platform::Sprite*>& sprites) {
    for (const platform::Sprite* sprite : sprites) {
        if (sprite->Empty()) continue;
        EXPECT_TRUE(platform::SpriteFiles::Resolve(rt.Runtime().DataDir(), *sprite).has_value()) << sprite->Name();
    }
}

std::vector<const platform::Sprite*> PicturesOf(const platform::SceneObject& root) {
    std::vector<platform::Image*> images;
    root.GetComponentsInChildren<platform::Image>(images, true);
    std::vector<const platform::Sprite*> sprites;
    for (const platform::Image* image : images) sprites.push_back(&image->sprite);
    return sprites;
}

TEST(GameWidgetTemplates, BuildInBothOrientationsNamedLetteredKeyedAndWithTheirArt) {
    testing_support::TestRuntime rt;
    app::RegisterScreenTables(rt.Runtime());
    const std::vector<std::vector<platform::Key>> keys{{platform::Key::A, platform::Key::Num1},
                                                       {platform::Key::B, platform::Key::Num2},
                                                       {platform::Key::C, platform::Key::Num3},
                                                       {platform::Key::D, platform::Key::Num4}};
    for (const auto orientation : {platform::ScreenOrientation::Portrait, platform::ScreenOrientation::LandscapeLeft}) {
        rt.Runtime().GetScreen().SetOrientation(orientation);
        SCOPED_TRACE(orientation == platform::ScreenOrientation::Portrait ? "portrait" : "landscape");
        for (int i = 0; i < kAnswersCount; ++i) {
            SCOPED_TRACE(i);
            auto built = Build(rt, "AnswerWidget" + std::to_string(i));
            ASSERT_NE(built, nullptr);
            EXPECT_EQ(built->Name(), "AnswerWidget" + std::to_string(i));
            auto* widget = built->GetComponent<AnswerWidget>();
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->_answerLetterLabel->Object().Name(), "AnswerLetterLabel");
            EXPECT_EQ(widget->_answerTextLabel->Object().Name(), "AnswerTextLabel");
            EXPECT_EQ(widget->_answerStateIcon->Object().Name(), "AnswerStateIcon");
            EXPECT_EQ(&widget->_answerButtonImage->Object(), built.get());  // the button's own picture
            EXPECT_EQ(widget->_answerLetterLabel->text, kAnswerLetters[static_cast<std::size_t>(i)]);
            EXPECT_EQ(built->GetComponent<platform::Button>()->keys, keys[static_cast<std::size_t>(i)]);
            ExpectArt(rt, {&widget->_commonAnswerWidgetSprite, &widget->_shieldedAnswerWidgetSprite,
                           &widget->_disabledAnswerWidgetSprite, &widget->_suspenseAnswerWidgetSprite,
                           &widget->_rightAnswerWidgetSprite, &widget->_wrongAnswerWidgetSprite,
                           &widget->_commonAnswerWidgetIcon, &widget->_shieldedAnswerWidgetIcon,
                           &widget->_disabledAnswerWidgetIcon, &widget->_suspenseAnswerWidgetIcon,
                           &widget->_rightAnswerWidgetIcon, &widget->_wrongAnswerWidgetIcon});
        }

        auto question = Build(rt, "QuestionWidget");
        ASSERT_NE(question, nullptr);
        auto* q = question->GetComponent<QuestionWidget>();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->_questionNumberText->Object().Name(), "QuestionNumberText");
        EXPECT_EQ(q->_questionText->Object().Name(), "QuestionText");
        ExpectArt(rt, PicturesOf(*question));

        auto timer = Build(rt, "GameTimerWidget");
        ASSERT_NE(timer, nullptr);
        auto* t = timer->GetComponent<GameTimerWidget>();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->_timerText->Object().Name(), "TimerText");
        EXPECT_EQ(t->_timerText->text, "30");
        ExpectArt(rt, PicturesOf(*timer));
    }
}

}  // namespace
}  // namespace sv
