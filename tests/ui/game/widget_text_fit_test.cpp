// The longest questions and answers of the shipped banks laid out in the
// question and answer plates of both orientations, in a full-size window and
// in the default half-size one: each fits its label whole — no line wider or
// block taller than the label, no word broken — at a size the label allows.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_table.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "platform/render/font_library.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_layout.hpp"
#include "platform/ui/ui_kit.hpp"
#include "support/test_runtime.hpp"
#include "ui/game/answer_widget.hpp"
#include "ui/game/game_widget_templates.hpp"
#include "ui/game/question_widget.hpp"

namespace sv {
namespace {

namespace fs = std::filesystem;
namespace kit = platform::kit;

struct BankTexts {
    std::vector<std::string> questions, answers;
};

BankTexts LoadBanks(const fs::path& questionsDir) {
    BankTexts texts;
    for (const auto& collection : fs::directory_iterator(questionsDir)) {
        if (!collection.is_directory()) continue;
        for (const auto& file : fs::directory_iterator(collection.path())) {
            const std::string name = file.path().filename().string();
            if (name.front() != 'q' || file.path().extension() != ".xml") continue;
            pugi::xml_document doc;
            EXPECT_TRUE(doc.load_file(file.path().c_str())) << file.path();
            for (const pugi::xml_node block : doc.child("level").children("block")) {
                texts.questions.emplace_back(block.child("question").attribute("q").as_string());
                for (const char* letter : {"a", "b", "c", "d"}) {
                    texts.answers.emplace_back(block.child("answers").attribute(letter).as_string());
                }
            }
        }
    }
    return texts;
}

platform::TextLayoutResult Lay(const platform::Text& label, const std::string& text, float size, float scale,
                               float maxWidth) {
    platform::TextLayoutInput in;
    in.spans.push_back({});
    in.spans.back().text = text;
    in.style = label.fontStyle;
    in.fontSize = size;
    in.scale = scale;
    in.maxWidth = maxWidth;
    in.lineSpacing = label.lineSpacing;
    const fs::path& dataDir = platform::Runtime::Current().DataDir();
    return platform::TextLayout::Lay(platform::FontLibrary::ForDataDir(dataDir), dataDir, in);
}

// The texts most likely to overflow: the widest on one line, and those with
// the longest words (a long word cannot wrap).
std::vector<std::string> Longest(const platform::Text& label, const std::vector<std::string>& texts) {
    std::vector<std::pair<float, std::string>> byWidth;
    std::vector<std::pair<std::size_t, std::string>> byWord;
    for (const std::string& t : texts) {
        byWidth.emplace_back(Lay(label, t, label.maxSize, 1.0f, 0).width, t);
        std::istringstream words(t);
        std::size_t longest = 0;
        for (std::string w; words >> w;) longest = std::max(longest, w.size());
        byWord.emplace_back(longest, t);
    }
    std::sort(byWidth.rbegin(), byWidth.rend());
    std::sort(byWord.rbegin(), byWord.rend());
    std::set<std::string> picked;
    for (std::size_t i = 0; i < std::min<std::size_t>(12, byWidth.size()); ++i) picked.insert(byWidth[i].second);
    for (std::size_t i = 0; i < std::min<std::size_t>(6, byWord.size()); ++i) picked.insert(byWord[i].second);
    return {picked.begin(), picked.end()};
}

// Lays the text out in the label as it will be drawn and checks the result.
void ExpectFits(platform::Text& label, const std::string& text) {
    SCOPED_TRACE(text);
    const platform::Vec2 rect = platform::RectGeometry::Size(label.Object());
    const float scale = platform::RectGeometry::CanvasOf(label.Object())->ScaleFactor();
    label.text = text;
    label.Layout(rect, scale);
    const float size = label.UsedFontSize();
    EXPECT_GE(size, label.minSize);
    const platform::TextLayoutResult laid = Lay(label, text, size, scale, rect.x * scale);
    EXPECT_FALSE(laid.brokeWord) << "at size " << size;
    EXPECT_LE(laid.width, rect.x * scale + 0.5f) << "at size " << size;
    EXPECT_LE(laid.height, rect.y * scale + 0.5f) << "at size " << size << ", " << laid.lines << " lines";
}

struct Window {
    const char* name;
    int width, height;
    bool landscape;
};

TEST(WidgetTextFit, TheBanksLongestTextsFitTheirPlatesInBothOrientations) {
    const Window windows[] = {
        {"portrait 1080x1920", 1080, 1920, false},
        {"portrait 540x960", 540, 960, false},
        {"landscape 1920x1080", 1920, 1080, true},
        {"landscape 960x540", 960, 540, true},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        EventBus bus;
        testing_support::TestRuntime rt({.width = window.width, .height = window.height, .store = {}, .dataDir = {}});
        ServiceLocator::Initialize();
        ServiceLocator::Current().Register<EventBus>(&bus);
        const ScreenLayout& layout = window.landscape ? app::LandscapeLayout() : app::PortraitLayout();
        const BankTexts banks = LoadBanks(rt.Runtime().DataDir() / "questions");
        ASSERT_GT(banks.questions.size(), 0u);

        platform::SceneObject& canvas = rt.World().CreateObject("Canvas");
        canvas.AddComponent<platform::Canvas>();
        platform::SceneObject& question = canvas.AddChild(BuildQuestionWidget(layout));
        kit::Place(question, kit::Centered(layout.questionSize, {0, 300}));
        platform::SceneObject& answer = canvas.AddChild(BuildAnswerWidget(layout, 0));
        kit::Place(answer, kit::Centered(layout.answerSize, {0, -300}));

        platform::Text& questionText = *question.GetComponent<QuestionWidget>()->_questionText.Get();
        for (const std::string& text : Longest(questionText, banks.questions)) ExpectFits(questionText, text);
        auto& widget = *answer.GetComponent<AnswerWidget>();
        platform::Text& answerText = *widget._answerTextLabel.Get();
        for (const std::string& text : Longest(answerText, banks.answers)) {
            widget.setText(text);
            ExpectFits(answerText, text);
        }
    }
}

}  // namespace
}  // namespace sv
