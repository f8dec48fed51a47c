#include "app/gallery/in_game_dialogs_section.hpp"

#include <string>
#include <vector>

#include "app/gallery/gallery_kit.hpp"
#include "core/chat.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/game/ask_friend_aside_dialog.hpp"
#include "ui/game/ask_the_audience_aside_dialog.hpp"
#include "ui/game/progress_list_aside_dialog.hpp"

namespace sv::gallery {

namespace {

// What the section remembers between presses.
struct GalleryBus {
    int question = 0;  // the last question shown on the ladder
};

GalleryBus& Stage() {
    static GalleryBus stage;
    return stage;
}

Messages Said(std::vector<std::string> texts, Sender sender) {
    std::vector<Message> messages;
    for (auto& text : texts) messages.emplace_back(std::move(text), sender, 0.0f);
    return Messages(std::move(messages), sender);
}

// A chat as the game builds one, with a question as long as the banks allow
// and the longest lead-in before the answer.
std::vector<Messages> SampleChat() {
    return {
        Said({"Здравствуйте, Аркадий Павлович!", "Выручайте, я в игре, и вопрос мне не по зубам.",
              "Правителем какого средневекового государства Западной Африки был Манса Муса, прославившийся "
              "богатейшим паломничеством в Мекку в 1324 году?",
              "Варианты ответов", "Гана", "Мали", "Сонгай", "Канем-Борну"},
             Sender::me),
        Said({"А, здравствуйте, голубчик! Рад слышать.", "Любопытный вопрос! Мы разбирали это на втором курсе.",
              "Если память мне не изменяет, а она мне не изменяет, это Мали"},
             Sender::friend_),
        Said({"Спасибо огромное, профессор!", "До свидания!"}, Sender::me),
        Said({"Удачи, голубчик! Звоните, если что."}, Sender::friend_),
    };
}

}  // namespace

void BuildInGameDialogsSection(platform::SceneObject& page) {
    platform::SceneObject& body =
        Section(page, "InGameDialogsSection", "Окна игры",
                "Помощь зала, чат с другом и лестница выигрышей. Лестница следит за игрой и закрытой: "
                "покажите вопрос, назначьте несгораемые суммы или закончите игру, затем откройте её.");
    // The dialogs are built for the window's shape, as the game builds them for the screen's.
    platform::Screen& screen = platform::Runtime::Current().GetScreen();
    screen.SetOrientation(screen.Width() > screen.Height() ? platform::ScreenOrientation::LandscapeLeft
                                                           : platform::ScreenOrientation::Portrait);
    GalleryBus& stage = Stage();
    stage.question = 0;
    // Made up front, as the game screen makes them, so the ladder hears every signal.
    DialogManager::ClearSavedDialogs();
    DialogManager::ShowDialog<ProgressListAsideDialog>();
    DialogManager::ShowDialog<AskTheAudienceAsideDialog>();
    DialogManager::ShowDialog<AskFriendAsideDialog>();

    platform::SceneObject& open = Row(body, "InGameDialogsRow", 110);
    PlateButton(open, "OpenAudienceDialog", "Помощь зала", 290, 96).onClick.AddListener([] {
        if (auto* d = DialogManager::ShowDialog<AskTheAudienceAsideDialog>()) d->Show(std::vector<int>{70, 10, 15, 5});
    });
    PlateButton(open, "OpenFriendDialog", "Звонок другу", 290, 96).onClick.AddListener([] {
        if (auto* d = DialogManager::ShowDialog<AskFriendAsideDialog>()) {
            d->Show("Профессор Аркадий", platform::Sprite("friends/professor"), SampleChat());
        }
    });
    PlateButton(open, "OpenProgressList", "Лестница", 290, 96).onClick.AddListener([] {
        if (auto* d = DialogManager::ShowDialog<ProgressListAsideDialog>()) d->Show();
    });

    platform::SceneObject& signals = Row(body, "LadderSignalsRow", 110);
    PlateButton(signals, "NextQuestion", "Вопрос +1", 290, 96).onClick.AddListener([&stage] {
        stage.question = stage.question % 15 + 1;
        ServiceLocator::Current().Get<EventBus>()->Invoke(ShowQuestionSignal(stage.question, nullptr));
    });
    PlateButton(signals, "FixFireproof", "Несгораемые", 290, 96).onClick.AddListener([] {
        ServiceLocator::Current().Get<EventBus>()->Invoke(ScoreControllerReadySignal({5, 10}));
    });
    PlateButton(signals, "StopGame", "Конец игры", 290, 96).onClick.AddListener([&stage] {
        stage.question = 0;
        ServiceLocator::Current().Get<EventBus>()->Invoke(GameStopSignal());
    });
}

}  // namespace sv::gallery
