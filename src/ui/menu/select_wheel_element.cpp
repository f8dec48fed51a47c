#include "ui/menu/select_wheel_element.hpp"

#include <string>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_menu.hpp"
#include "platform/log/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/menu/select_game_templates.hpp"

namespace sv {

class SelectGameView;

namespace {
constexpr float kCurlTurnSeconds = 4.5f;
}  // namespace

void SelectWheelElement::Start() {
    if (platform::SceneObject* curl = openedWheelCurl.Get()) {
        _curlRotation = platform::Tween::Rotate(*curl, -360.0f, kCurlTurnSeconds, platform::RotateMode::FastBeyond360)
                            .SetEase(platform::Ease::Linear)
                            .SetLoops(-1, platform::LoopType::Restart);
    }
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    if (_eventBus) {
        _subscriptions.Subscribe<GameThemeSelectedSignal>(*_eventBus, this, &SelectWheelElement::ShowGameCover, 0);
        _subscriptions.Subscribe<GameThemeDeselectedSignal>(*_eventBus, this, &SelectWheelElement::DestroyGameCover,
                                                            0);
    }
}

void SelectWheelElement::OnDestroy() {
    _curlRotation.Kill();
    _subscriptions.Clear();
}

void SelectWheelElement::Open() {
    if (platform::SceneObject* opened = openedWheel.Get()) opened->SetActive(true);
}

void SelectWheelElement::Close() {
    if (platform::SceneObject* opened = openedWheel.Get()) opened->SetActive(false);
}

void SelectWheelElement::ShowGameCover(const GameThemeSelectedSignal& signal) {
    platform::SceneObject* opened = openedWheel.Get();
    if (!opened) return;
    if (platform::SceneObject* old = _gameCover.Get()) platform::SceneObject::Destroy(*old);
    const std::string path = std::string(kGameCoversFolder) + "[Game Cover Miniature] " + signal.GameCoverName;
    const platform::TemplateRegistry& templates = platform::Runtime::Current().Templates();
    std::unique_ptr<platform::SceneObject> built = templates.Has(path) ? templates.Build(path) : nullptr;
    if (!built || !built->GetComponentInChildren<platform::Button>(true)) {
        platform::log::Warning("SelectWheelElement: no miniature template \"" + path + "\"; a plain miniature stands in");
        built = BuildPlainGameCoverMiniature(signal.GameCoverName, miniatureSize);
    }
    platform::SceneObject& miniature = opened->AddChild(std::move(built));
    miniature.Transform().anchoredPosition = {0.0f, 0.0f};
    miniature.Transform().localRotation = 0.0f;
    _gameCover = &miniature;
    if (auto* button = miniature.GetComponentInChildren<platform::Button>(true)) {
        button->onClick.RemoveAllListeners();
        EventBus* bus = _eventBus;
        button->onClick.AddListener([bus] {
            if (bus) bus->Invoke(GameThemeDeselectedSignal());
            ViewsManager::Show<SelectGameView>(false);
        });
    }
    if (platform::SceneObject* curl = openedWheelCurl.Get()) curl->SetActive(false);
}

void SelectWheelElement::DestroyGameCover(const GameThemeDeselectedSignal&) {
    if (platform::SceneObject* curl = openedWheelCurl.Get()) curl->SetActive(true);
    if (platform::SceneObject* miniature = _gameCover.Get()) platform::SceneObject::Destroy(*miniature);
    _gameCover.Reset();
}

}  // namespace sv
