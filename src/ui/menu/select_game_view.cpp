#include "ui/menu/select_game_view.hpp"

#include <algorithm>
#include <vector>

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "content/game_theme_data.hpp"
#include "content/loader.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_menu.hpp"
#include "core/string_constants.hpp"
#include "platform/log/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/scroll_snap.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/menu/game_cover.hpp"
#include "ui/menu/game_select_wheel_element.hpp"
#include "ui/menu/select_game_templates.hpp"
#include "ui/menu/tutorial_dialog.hpp"
#include "ui/menu/y_position.hpp"

namespace sv {

class StartScreenView;

namespace {
using sc = StringConstants;
platform::KeyValueStore& Prefs() { return platform::Runtime::Current().Prefs(); }
}  // namespace

void SelectGameView::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    GameSelectWheelElement* wheel = _gameSelectWheelElement.Get();
    if (wheel) wheel->Init();
    // The wheel stays up while the lifeline choice is shown: it moves beside the views.
    if (platform::SceneObject* container = _gameSelectWheel.Get()) {
        if (platform::SceneObject* parent = Object().Parent()) container->SetParent(*parent);
        container->SetActive(false);
    }
    ShowAllGameThemes();
    if (platform::ScrollSnap* snap = _scrollSnap.Get()) {
        _subscriptions.Listen(*snap, &platform::ScrollSnap::onPanelChanged, [this](int i) { OnPanelChanged(i); });
        _subscriptions.Listen(*snap, &platform::ScrollSnap::onPanelCentered,
                              [this](int now, int before) { OnPanelCentered(now, before); });
        platform::WeakRef<platform::ScrollSnap> ref(*snap);
        if (platform::Button* previous = _previousButton.Get()) {
            _subscriptions.Listen(*previous, &platform::Button::onClick, [ref] {
                if (platform::ScrollSnap* s = ref.Get()) s->GoToPreviousPanel();
            });
        }
        if (platform::Button* next = _nextButton.Get()) {
            _subscriptions.Listen(*next, &platform::Button::onClick, [ref] {
                if (platform::ScrollSnap* s = ref.Get()) s->GoToNextPanel();
            });
        }
    }
}

void SelectGameView::ShowAllGameThemes() {
    platform::ScrollSnap* snap = _scrollSnap.Get();
    const auto* themes = ServiceLocator::Current().Get<IGameThemeDataLoader>();
    if (!snap || !themes) return;
    std::vector<GameThemeData> collections = themes->GetGameThemesData();
    std::stable_sort(collections.begin(), collections.end(),
                     [](const GameThemeData& a, const GameThemeData& b) { return a.ID() < b.ID(); });
    snap->startingPanel = std::clamp(Prefs().GetInt(sc::FOCUSED_GAME_COLLECTION, 0), 0,
                                     std::max(0, static_cast<int>(collections.size()) - 1));
    for (const GameThemeData& collection : collections) {
        platform::SceneObject& panel = snap->AddToBack(MakeCover(collection));
        if (auto* cover = panel.GetComponentInChildren<GameCover>(true)) cover->EnsureInit();
    }
    Prefs().SetInt(sc::FOCUSED_GAME_COLLECTION, snap->CenteredPanel());
    if (_eventBus) _eventBus->Invoke(GameCoverFocusedSignal(snap->CenteredPanel()));
}

std::unique_ptr<platform::SceneObject> SelectGameView::MakeCover(const GameThemeData& collection) const {
    const std::string path = std::string(kGameCoversFolder) + "[Game Cover] " + collection.Name();
    const platform::TemplateRegistry& templates = platform::Runtime::Current().Templates();
    if (templates.Has(path)) {
        std::unique_ptr<platform::SceneObject> built = templates.Build(path);
        if (built && built->GetComponentInChildren<GameCover>(true)) return built;
        platform::log::Warning("SelectGameView: the template \"" + path +
                               "\" carries no cover; a plain cover stands in");
    } else {
        platform::log::Warning("SelectGameView: no cover template \"" + path + "\"; a plain cover stands in");
    }
    return BuildPlainGameCover(collection, _layout);
}

GameCover* SelectGameView::CoverAt(int index) const {
    platform::ScrollSnap* snap = _scrollSnap.Get();
    platform::SceneObject* panel = snap ? snap->Panel(index) : nullptr;
    return panel ? panel->GetComponentInChildren<GameCover>(true) : nullptr;
}

void SelectGameView::OnPanelChanged(int) {
    if (auto* sound = ServiceLocator::Current().Get<SoundManager>()) {
        sound->PlayOneShot(SoundGroups::WHOOSH_GAME_COLLECTIONS);
    }
}

void SelectGameView::OnPanelCentered(int now, int before) {
    if (GameCover* cover = CoverAt(now)) cover->Enable();
    if (GameCover* cover = CoverAt(before)) cover->Disable();
    platform::ScrollSnap* snap = _scrollSnap.Get();
    const int centred = snap ? snap->CenteredPanel() : now;
    Prefs().SetInt(sc::FOCUSED_GAME_COLLECTION, centred);
    if (_eventBus) _eventBus->Invoke(GameCoverFocusedSignal(centred));
}

void SelectGameView::Show() {
    _backListeners.Clear();
    if (platform::Button* back = _backButton.Get()) {
        _backListeners.Listen(*back, &platform::Button::onClick, [] { ViewsManager::Show<StartScreenView>(false); });
    }
    SetBackButtonMark(true);
    if (GameSelectWheelElement* element = _gameSelectWheelElement.Get()) element->StandBesideLifelines(false);
    if (platform::SceneObject* wheel = _gameSelectWheel.Get()) wheel->SetActive(true);
    View::Show();
    if (!TutorialSeen(sc::TUTORIAL_SELECT_GAME_COLLECTION)) StartRoutine(ShowTutorialLater());
}

platform::Routine SelectGameView::ShowTutorialLater() {
    // Stops with the view: leaving within the half second offers it again next time.
    co_await platform::Wait(kTutorialDelay);
    if (!TutorialSeen(sc::TUTORIAL_SELECT_GAME_COLLECTION)) ShowSelectCollectionTutorial();
}

void SelectGameView::Hide() {
    _backListeners.Clear();
    SetBackButtonMark(false);
    if (platform::SceneObject* wheel = _gameSelectWheel.Get()) wheel->SetActive(false);
    View::Hide();
}

void SelectGameView::OnEnable() {
    platform::ScrollSnap* snap = _scrollSnap.Get();
    if (snap && snap->NumberOfPanels() > 0) {
        if (GameCover* cover = CoverAt(snap->CenteredPanel())) cover->Enable();
    }
}

void SelectGameView::OnDestroy() {
    _backListeners.Clear();
    _subscriptions.Clear();
}

void SelectGameView::SetBackButtonMark(bool shown) {
    platform::Button* back = _backButton.Get();
    if (platform::SceneObject* mark = back ? back->Object().Child(1) : nullptr) mark->SetActive(shown);
}

}  // namespace sv
