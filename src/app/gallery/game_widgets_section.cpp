#include "app/gallery/game_widgets_section.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/gallery/gallery_kit.hpp"
#include "app/screen_table.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "core/subscriptions.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/game/answer_widget.hpp"
#include "ui/game/game_timer_widget.hpp"
#include "ui/game/game_widget_templates.hpp"
#include "ui/game/question_widget.hpp"

namespace sv::gallery {

namespace {

namespace kit = platform::kit;

struct LookSample {
    AnswerLook look;
    const char* name;  // the object's
    const char* text;
};

constexpr std::array<LookSample, 6> kLooks{{
    {AnswerLook::Common, "GalleryAnswerCommon", "Обычный: тонкая золотая обводка"},
    {AnswerLook::Disabled, "GalleryAnswerDisabled", "Убранный подсказкой: пунктир, бледный текст"},
    {AnswerLook::Suspense, "GalleryAnswerSuspense", "Ожидание: двойная обводка, песочные часы"},
    {AnswerLook::Right, "GalleryAnswerRight", "Верный: толстая обводка, галочка"},
    {AnswerLook::Wrong, "GalleryAnswerWrong", "Неверный: толстая обводка, крестик"},
    {AnswerLook::Shielded, "GalleryAnswerShielded", "Под щитом: голубая двойная обводка, щит"},
}};

void Show(AnswerWidget& widget, AnswerLook look) {
    switch (look) {
        case AnswerLook::Common: widget.SetAsCommon(); break;
        case AnswerLook::Shielded: widget.ShieldAnswer(); break;
        case AnswerLook::Disabled: widget.DisableAnswer(); break;
        case AnswerLook::Suspense: widget.SuspenseAnswer(); break;
        case AnswerLook::Right: widget.RightAnswer(); break;
        case AnswerLook::Wrong: widget.WrongAnswer(); break;
    }
}

// The section's own bus, filed in the gallery's registry for the plates to
// answer on; a press plays a short reveal on the pressed plate.
class GalleryAnswersDemo : public platform::Named<GalleryAnswersDemo, platform::Component> {
public:
    EventBus& Bus() { return _bus; }

    void Watch(std::vector<platform::WeakRef<AnswerWidget>> widgets, platform::Text& status) {
        _widgets = std::move(widgets);
        _status = &status;
        _subscriptions.Subscribe<AnswerTheQuestionSignal>(_bus, this, &GalleryAnswersDemo::OnAnswer, 0);
    }

    void OnAnswer(const AnswerTheQuestionSignal& signal) {
        if (platform::Text* status = _status.Get()) {
            status->text = std::string("Нажат ответ ") +
                           kAnswerLetters[static_cast<std::size_t>(signal.answerID % kAnswersCount)] +
                           (signal.Shielded ? " под щитом: ошибка не кончит игру" : ", щита нет");
        }
        StartRoutine(Reveal(signal.answerID, signal.Shielded));
    }

protected:
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    AnswerWidget* At(int id) const {
        return id >= 0 && id < static_cast<int>(_widgets.size()) ? _widgets[static_cast<std::size_t>(id)].Get()
                                                                 : nullptr;
    }

    platform::Routine Reveal(int id, bool shielded) {
        if (AnswerWidget* w = At(id)) w->SuspenseAnswer();
        co_await platform::Wait(1.4);
        if (AnswerWidget* w = At(id)) shielded ? w->WrongAnswer() : w->RightAnswer();
        co_await platform::Wait(2.0);
        if (AnswerWidget* w = At(id)) Show(*w, kLooks[static_cast<std::size_t>(id)].look);
    }

    EventBus& _bus = *ServiceLocator::Current().Get<EventBus>();  // the page's
    std::vector<platform::WeakRef<AnswerWidget>> _widgets;
    platform::WeakRef<platform::Text> _status;
    Subscriptions _subscriptions;
};

}  // namespace

void BuildGameWidgetsSection(platform::SceneObject& page) {
    platform::SceneObject& body =
        Section(page, "GameWidgetsSection", "Игровой экран",
                "Вопрос, таймер и шесть видов ответа. Виды различаются не только цветом, но и обводкой, формой и "
                "значком. Нажатый ответ ждёт вердикта; в игре ответы нажимают и клавиши A–D и 1–4.");
    auto& demo = body.AddComponent<GalleryAnswersDemo>();

    // The sizes of the orientation the window's shape shows, narrowed to the
    // section where it is narrower (the gallery's canvas is 1080 wide in a
    // portrait window, wider in a landscape one).
    const platform::Screen& screen = platform::Runtime::Current().GetScreen();
    const float w = static_cast<float>(std::max(screen.Width(), 1)), h = static_cast<float>(std::max(screen.Height(), 1));
    ScreenLayout layout = w > h ? app::LandscapeLayout() : app::PortraitLayout();
    const float canvasWidth = w / std::min(w / 1080.0f, h / 1920.0f);
    const float width = canvasWidth - (1080.0f - kContentWidth) - 72.0f;
    layout.answerSize.x = std::min(layout.answerSize.x, width);
    layout.questionSize.x = std::min(layout.questionSize.x, width);

    std::unique_ptr<platform::SceneObject> question = BuildQuestionWidget(layout);
    if (auto* q = question->GetComponent<QuestionWidget>()) {
        q->_questionNumberText->text = "15";
        q->_questionText->text =
            "Какой вопрос задаёт ведущий, когда до главного приза остаётся всего один шаг, а подсказки уже "
            "потрачены?";
    }
    Row(body, "GalleryQuestionRow", layout.questionSize.y).AddChild(std::move(question));

    platform::SceneObject& timers = Row(body, "GalleryTimers", layout.timerSize, 48.0f);
    std::unique_ptr<platform::SceneObject> timed = BuildGameTimerWidget(layout);
    timed->SetName("GalleryTimerTimed");
    timers.AddChild(std::move(timed));
    std::unique_ptr<platform::SceneObject> untimed = BuildGameTimerWidget(layout);
    untimed->SetName("GalleryTimerUntimed");
    untimed->GetComponent<GameTimerWidget>()->_timerText->text = GameTimerWidget::kUntimedText;
    timers.AddChild(std::move(untimed));

    platform::SceneObject& answers = kit::Column(body, "GalleryAnswers", {.spacing = 18.0f});
    std::vector<platform::WeakRef<AnswerWidget>> widgets;
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        std::unique_ptr<platform::SceneObject> built = BuildAnswerWidget(layout, static_cast<int>(i % kAnswersCount));
        built->SetName(kLooks[i].name);
        // The page's other sections have keys of their own: here the plates are pressed by pointer.
        built->GetComponent<platform::Button>()->keys.clear();
        platform::SceneObject& plate = answers.AddChild(std::move(built));
        auto* widget = plate.GetComponent<AnswerWidget>();
        widget->Init(static_cast<int>(i));
        widget->setText(kLooks[i].text);
        Show(*widget, kLooks[i].look);
        widgets.emplace_back(widget);
    }
    platform::Text& status = Label(body, "GalleryAnswerStatus", "Нажмите обычный ответ или ответ под щитом.", 28.0f,
                                   platform::TextAnchor::MiddleCenter);
    demo.Watch(std::move(widgets), status);
}

}  // namespace sv::gallery
