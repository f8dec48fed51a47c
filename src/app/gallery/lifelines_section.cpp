#include "app/gallery/lifelines_section.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/gallery/gallery_kit.hpp"
#include "app/screen_table.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_lifelines.hpp"
#include "core/subscriptions.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/game/lifeline.hpp"
#include "ui/game/lifeline_templates.hpp"
#include "ui/game/lifeline_type.hpp"
#include "ui/game/lifelines_manager.hpp"

namespace sv::gallery {

namespace {

namespace kit = platform::kit;

struct LifelineSample {
    LifelineType type;
    const char* title;
    const char* icon;  // what the icon shows
};

constexpr std::array<LifelineSample, kLifelineTypesCount> kSamples{{
    {LifelineType::FiftyFifty, "50 на 50", "«50/50»: убирает два неверных ответа"},
    {LifelineType::AudienceHelp, "Помощь зала", "три зрителя: зал голосует"},
    {LifelineType::FriendHelp, "Совет друга", "два облачка: чат с другом"},
    {LifelineType::ChangeQuestion, "Замена вопроса", "вопрос в круговых стрелках"},
    {LifelineType::CanMakeMistake, "Право на ошибку", "щит с галочкой"},
}};

// Files the page's bus for the buttons, names the signal a press sent, and
// gives used buttons back. The used column is pressed once on the first frame.
class GalleryLifelinesDemo : public platform::Named<GalleryLifelinesDemo, platform::Component> {
public:
    void Watch(std::vector<platform::WeakRef<Lifeline>> usable, std::vector<platform::WeakRef<Lifeline>> used,
               platform::Text& status, platform::Button& reset) {
        _usable = std::move(usable);
        _used = std::move(used);
        _status = &status;
        _listeners.Listen(reset, &platform::Button::onClick, [this] { GiveBack(); });
    }

    void OnAudience(const UseAskTheAudienceLifelineSignal&) { Say("UseAskTheAudienceLifelineSignal"); }
    void OnShield(const UseCanMakeMistakeSignal&) { Say("UseCanMakeMistakeSignal"); }
    void OnChange(const ChangeQuestionSignal&) { Say("ChangeQuestionSignal"); }
    void OnFifty(const UseFiftyFiftyLifelineSignal&) { Say("UseFiftyFiftyLifelineSignal"); }
    void OnFriend(const UseFriendHelpLifelineSignal&) { Say("UseFriendHelpLifelineSignal"); }

protected:
    void Start() override { StartRoutine(UseTheUsedColumn()); }
    void OnDestroy() override { _listeners.Clear(); }

private:
    platform::Routine UseTheUsedColumn() {
        // After the buttons' own first frame, when they have hooked their presses.
        co_await platform::NextFrame();
        for (const auto& lifeline : _used) {
            if (Lifeline* l = lifeline.Get(); l && l->_button.Get()) l->_button->Press();
        }
        EventBus& bus = *ServiceLocator::Current().Get<EventBus>();
        _listeners.Subscribe<UseAskTheAudienceLifelineSignal>(bus, this, &GalleryLifelinesDemo::OnAudience);
        _listeners.Subscribe<UseCanMakeMistakeSignal>(bus, this, &GalleryLifelinesDemo::OnShield);
        _listeners.Subscribe<ChangeQuestionSignal>(bus, this, &GalleryLifelinesDemo::OnChange);
        _listeners.Subscribe<UseFiftyFiftyLifelineSignal>(bus, this, &GalleryLifelinesDemo::OnFifty);
        _listeners.Subscribe<UseFriendHelpLifelineSignal>(bus, this, &GalleryLifelinesDemo::OnFriend);
    }

    void Say(const std::string& signal) {
        if (platform::Text* status = _status.Get()) status->text = "Отправлен " + signal + "; кнопка погасла";
    }

    void GiveBack() {
        for (const auto& lifeline : _usable) {
            if (Lifeline* l = lifeline.Get()) l->EnableLifeline();
        }
        if (platform::Text* status = _status.Get()) status->text = "Подсказки снова можно нажать";
    }

    std::vector<platform::WeakRef<Lifeline>> _usable, _used;
    platform::WeakRef<platform::Text> _status;
    Subscriptions _listeners;
};

}  // namespace

void BuildLifelinesSection(platform::SceneObject& page) {
    platform::SceneObject& body =
        Section(page, "LifelinesSection", "Подсказки",
                "Слева подсказка, которую можно взять, справа та же после нажатия: пунктирная рамка и "
                "перечёркнутый серый значок. Нажатая подсказка гаснет до новой игры.");
    auto& demo = body.AddComponent<GalleryLifelinesDemo>();

    const ScreenLayout& layout = WindowLayout();
    // The buttons come as the game gets them: new copies from a lifelines manager.
    const auto& manager = body.AddComponent<LifelinesManager>();

    std::vector<platform::WeakRef<Lifeline>> usable, used;
    for (const LifelineSample& sample : kSamples) {
        const std::string name(LifelineTypeName(sample.type));
        platform::SceneObject& row = Row(body, "GalleryLifelineRow" + name, layout.lifelineSize.y);
        for (const bool spent : {false, true}) {
            LifelinesManager::NewLifeline made = manager.GetLifeline(name);
            if (!made) continue;
            made.object->SetName("Gallery" + name + (spent ? "Used" : ""));
            (spent ? used : usable).emplace_back(made.lifeline);
            row.AddChild(std::move(made.object));
        }
        platform::SceneObject& words =
            kit::Column(row, "GalleryLifelineWords" + name, {.spacing = 4.0f, .expandWidth = true});
        kit::PreferSize(words, 420.0f, -1.0f);
        words.GetComponent<platform::LayoutElement>()->flexibleWidth = 0.0f;  // the rows stay centred
        kit::Label(words, "GalleryLifelineTitle" + name, sample.title,
                   {.size = 34.0f, .fontStyle = platform::FontStyle::Bold, .color = palette::Text});
        kit::Label(words, "GalleryLifelineIcon" + name, sample.icon, {.size = 26.0f, .color = palette::Muted});
    }
    platform::Text& status = Label(body, "GalleryLifelineStatus", "Нажмите подсказку в левом столбце.", 28.0f,
                                   platform::TextAnchor::MiddleCenter);
    platform::Button& reset = PlateButton(Row(body, "GalleryLifelinesResetRow", 96.0f), "GalleryLifelinesReset",
                                          "Вернуть подсказки", 420.0f, 96.0f);
    demo.Watch(std::move(usable), std::move(used), status, reset);
}

}  // namespace sv::gallery
