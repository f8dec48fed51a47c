#include "ui/menu/select_lifelines_view.hpp"

#include <string_view>

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_common.hpp"
#include "core/signals_menu.hpp"
#include "core/string_constants.hpp"
#include "platform/log/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/menu/tutorial_dialog.hpp"
#include "ui/game/drag_select.hpp"
#include "ui/game/lifeline_element.hpp"
#include "ui/menu/game_select_wheel_element.hpp"
#include "ui/menu/select_game_view.hpp"

namespace sv {

// The collection selection, which the back button returns to.
class SelectGameView;

namespace {

using platform::RectGeometry;
using platform::SceneObject;
using platform::Vec2;
using sc = StringConstants;

std::string LifelineKey(int socket) { return std::string(sc::SELECTED_LIFELINE) + std::to_string(socket); }

platform::KeyValueStore* Prefs() {
    return platform::Runtime::HasCurrent() ? &platform::Runtime::Current().Prefs() : nullptr;
}

// What the line over the home sockets says, by the number of lifelines chosen.
std::string_view HintFor(int chosen) {
    switch (chosen) {
        case 0:
            return "Нажмите на подсказку, чтобы взять её в игру";
        case 1:
            return "Выберите ещё две подсказки";
        case 2:
            return "Выберите ещё одну подсказку";
        default:
            return "Теперь перетащите фишку на сложность — и в игру!";
    }
}

}  // namespace

void SelectLifelinesView::Init() {
    auto& registry = ServiceLocator::Current();
    _eventBus = registry.Get<EventBus>();
    _soundManager = registry.Get<SoundManager>();
    _selectedLifelines = {};
    _lifelines = {};
    _selectedLifelinesIds.clear();
    _nextSocket = 0;

    const platform::TemplateRegistry* templates =
        platform::Runtime::HasCurrent() ? &platform::Runtime::Current().Templates() : nullptr;
    for (int i = 0; i < LIFELINES_COUNT; ++i) {
        const auto index = static_cast<std::size_t>(i);
        SceneObject* home = _lifelinesSockets[index].Get();
        std::unique_ptr<SceneObject> copy = templates && home ? templates->Build(_lifelinesTemplates[index]) : nullptr;
        if (!copy) {
            platform::log::Error("SelectLifelinesView: no lifeline template \"" + _lifelinesTemplates[index] + "\"");
            continue;
        }
        // As big as its home socket, at its middle, whatever the template's own size.
        platform::kit::Place(*copy, platform::kit::Centered(home->Transform().sizeDelta));
        SceneObject& element = home->AddChild(std::move(copy));
        _lifelines[index] = &element;
        if (auto* button = element.GetComponent<platform::Button>()) {
            _subscriptions.Listen(*button, &platform::Button::onClick, [this, i] { SelectLifeline(i); });
        }
    }

    PublishSelectionState();
    if (_eventBus) {
        _subscriptions.Subscribe<OptionSelectedSignal>(*_eventBus, this, &SelectLifelinesView::OnGameHardnessSelected,
                                                       0);
    }
}

void SelectLifelinesView::Show() {
    _backButtonListeners.Clear();
    if (platform::Button* back = _backButton.Get()) {
        _backButtonListeners.Listen(*back, &platform::Button::onClick, [this] {
            if (_eventBus) _eventBus->Invoke(GameThemeDeselectedSignal());
            ViewsManager::Show<SelectGameView>(false);
        });
    }
    if (!_shownOnce) {
        _shownOnce = true;
        RestoreRemembered();
    }
    ShowWheelBeside();
    View::Show();
    ShowSelectionState();
    if (!TutorialSeen(sc::TUTORIAL_SELECT_LIFELINES)) StartRoutine(ShowTutorialLater());
}

platform::Routine SelectLifelinesView::ShowTutorialLater() {
    // Stops with the view: leaving within the half second offers it again next time.
    co_await platform::Wait(kTutorialDelay);
    if (!TutorialSeen(sc::TUTORIAL_SELECT_LIFELINES)) ShowSelectLifelinesTutorial();
}

// The chosen collection's wheel, with its miniature, stays up beside the
// chosen sockets (the collection view hid it when it left).
void SelectLifelinesView::ShowWheelBeside() {
    SelectGameView* collections = ViewsManager::GetView<SelectGameView>();
    platform::SceneObject* wheel = collections ? collections->GameSelectWheel() : nullptr;
    if (!wheel) return;
    if (auto* element = wheel->GetComponent<GameSelectWheelElement>()) element->StandBesideLifelines(true);
    wheel->SetActive(true);
}

void SelectLifelinesView::Hide() {
    _backButtonListeners.Clear();
    // A lifeline still flying lands at once: a hidden view keeps no one in the air.
    for (platform::Sequence& flight : _flights) flight.Complete();
    View::Hide();
}

void SelectLifelinesView::OnDestroy() {
    _backButtonListeners.Clear();
    _subscriptions.Clear();
}

void SelectLifelinesView::OnGameHardnessSelected(const OptionSelectedSignal& signal) {
    if (_nextSocket != NEXT_SOCKET_FULL) {
        platform::log::Error("SelectLifelinesView: a difficulty came before three lifelines were chosen");
        return;
    }
    if (platform::KeyValueStore* prefs = Prefs()) prefs->SetString(sc::SELECTED_GAME_HARDNESS, signal.Value);
    platform::Runtime::Current().Scenes().LoadScene(sc::GAME_SCENE_NAME);
}

void SelectLifelinesView::SelectLifeline(int lifelineId) {
    if (lifelineId < 0 || lifelineId >= LIFELINES_COUNT) return;
    const auto index = static_cast<std::size_t>(lifelineId);
    SceneObject* element = _lifelines[index].Get();
    // A lifeline in the air lands where it was going before it takes another tap.
    if (!element || Flying(lifelineId)) return;

    if (const auto selected = _selectedLifelinesIds.find(lifelineId); selected != _selectedLifelinesIds.end()) {
        if (SceneObject* home = _lifelinesSockets[index].Get()) moveLifelineToSocket(lifelineId, *home);
        _selectedLifelines[static_cast<std::size_t>(selected->second)].Reset();
        _selectedLifelinesIds.erase(selected);
    } else {
        if (_nextSocket == NEXT_SOCKET_FULL) return;
        const int socket = _nextSocket;
        SceneObject* target = _selectedLifelinesSockets[static_cast<std::size_t>(socket)].Get();
        auto* lifeline = element->GetComponent<LifelineElement>();
        if (!target || !lifeline) return;
        _selectedLifelinesIds[lifelineId] = socket;
        moveLifelineToSocket(lifelineId, *target);
        _selectedLifelines[static_cast<std::size_t>(socket)] = lifeline;
        if (platform::KeyValueStore* prefs = Prefs()) prefs->SetString(LifelineKey(socket), lifeline->getLifelineType());
    }
    UpdateNextSocket();
    PublishSelectionState();
    if (platform::Text* hint = _hintText.Get()) hint->text = std::string(HintFor(ChosenCount()));
}

void SelectLifelinesView::moveLifelineToSocket(int lifelineId, SceneObject& socket) {
    SceneObject* element = _lifelines[static_cast<std::size_t>(lifelineId)].Get();
    SceneObject* layer = animationLayout.Get();
    if (!element) return;
    if (layer) RectGeometry::SetParentKeepingPosition(*element, *layer);
    const Vec2 to = RectGeometry::CanvasPosition(socket);
    const Vec2 scale = socket.Transform().localScale;

    platform::WeakRef<SceneObject> flying(*element);
    platform::WeakRef<SceneObject> destination(socket);
    platform::WeakRef<SelectLifelinesView> self(*this);
    platform::Tween move = platform::Tween::To(
        [flying] {
            SceneObject* o = flying.Get();
            return o ? RectGeometry::CanvasPosition(*o) : Vec2{};
        },
        [flying](Vec2 p) {
            if (SceneObject* o = flying.Get()) RectGeometry::SetCanvasPosition(*o, p);
        },
        to, kFlightSeconds);
    move.SetEase(platform::Ease::OutExpo).SetLink(*element);
    platform::Sequence flight = platform::Sequence::Create();
    flight.Append(move)
        .Join(platform::Tween::Scale(*element, scale, kFlightSeconds).SetEase(platform::Ease::OutExpo))
        .SetLink(*element)
        .OnStart([self] {
            SelectLifelinesView* view = self.Get();
            if (view && view->_soundManager) view->_soundManager->PlayOneShot(SoundGroups::LIFELINE_SLIDE);
        })
        .OnComplete([flying, destination] {
            SceneObject* o = flying.Get();
            SceneObject* home = destination.Get();
            if (!o || !home) return;
            // It flew at the socket's scale; under the socket it takes that
            // scale from its parent, so it keeps its size on screen.
            RectGeometry::SetParentKeepingPosition(*o, *home);
            o->Transform().localScale = {1.0f, 1.0f};
            o->Transform().anchoredPosition = {0.0f, 0.0f};
        });
    _flights[static_cast<std::size_t>(lifelineId)] = flight;
}

void SelectLifelinesView::PutIntoSocket(int lifelineId, int socket) {
    SceneObject* element = _lifelines[static_cast<std::size_t>(lifelineId)].Get();
    SceneObject* target = _selectedLifelinesSockets[static_cast<std::size_t>(socket)].Get();
    auto* lifeline = element ? element->GetComponent<LifelineElement>() : nullptr;
    if (!target || !lifeline) return;
    element->SetParent(*target);
    element->Transform().anchoredPosition = {0.0f, 0.0f};
    element->Transform().localScale = {1.0f, 1.0f};  // the socket's own scale sizes it
    _selectedLifelinesIds[lifelineId] = socket;
    _selectedLifelines[static_cast<std::size_t>(socket)] = lifeline;
}

void SelectLifelinesView::RestoreRemembered() {
    const platform::KeyValueStore* prefs = Prefs();
    if (!prefs || prefs->GetInt(sc::SETTINGS_SAVE_SELECTED_LIFELINES, 0) == 0) return;
    for (int socket = 0; socket < LIFELINES_COUNT_TO_SELECT; ++socket) {
        if (_selectedLifelines[static_cast<std::size_t>(socket)].Get()) continue;
        const std::string stored = prefs->GetString(LifelineKey(socket));
        if (stored.empty()) continue;
        bool placed = false;
        for (int i = 0; i < LIFELINES_COUNT && !placed; ++i) {
            const SceneObject* element = _lifelines[static_cast<std::size_t>(i)].Get();
            const auto* lifeline = element ? element->GetComponent<LifelineElement>() : nullptr;
            if (!lifeline || _selectedLifelinesIds.contains(i) || lifeline->getLifelineType() != stored) continue;
            PutIntoSocket(i, socket);
            placed = true;
        }
        // An unknown name, or one already placed in an earlier socket, leaves the socket to the player.
        if (!placed) {
            platform::log::Warning("SelectLifelinesView: the remembered lifeline \"" + stored + "\" of socket " +
                                   std::to_string(socket) + " is not offered; the socket stays empty");
        }
    }
    UpdateNextSocket();
    PublishSelectionState();
}

void SelectLifelinesView::UpdateNextSocket() {
    _nextSocket = NEXT_SOCKET_FULL;
    for (int socket = 0; socket < LIFELINES_COUNT_TO_SELECT; ++socket) {
        if (!_selectedLifelines[static_cast<std::size_t>(socket)].Get()) {
            _nextSocket = socket;
            return;
        }
    }
}

void SelectLifelinesView::PublishSelectionState() {
    if (!_eventBus) return;
    if (_nextSocket == NEXT_SOCKET_FULL) {
        _eventBus->Invoke(AllLifelinesSelectedSignal());
        _eventBus->Invoke(ActivateDragSelectElementSignal());
    } else {
        _eventBus->Invoke(LifelinesNeedToSelectSignal());
        _eventBus->Invoke(DeactivateDragSelectElementSignal());
    }
}

// The selector of a view shown for the first time has not started yet and
// missed the signals, so it is told directly; so is the hint line.
void SelectLifelinesView::ShowSelectionState() {
    if (DragSelect* select = _dragSelect.Get()) {
        if (_nextSocket == NEXT_SOCKET_FULL) {
            select->EnableUIElement();
        } else {
            select->DisableUIElement();
        }
    }
    if (platform::Text* hint = _hintText.Get()) hint->text = std::string(HintFor(ChosenCount()));
}

int SelectLifelinesView::ChosenCount() const { return static_cast<int>(_selectedLifelinesIds.size()); }

SceneObject* SelectLifelinesView::LifelineObject(int lifelineId) const {
    if (lifelineId < 0 || lifelineId >= LIFELINES_COUNT) return nullptr;
    return _lifelines[static_cast<std::size_t>(lifelineId)].Get();
}

int SelectLifelinesView::SocketOf(int lifelineId) const {
    const auto found = _selectedLifelinesIds.find(lifelineId);
    return found == _selectedLifelinesIds.end() ? -1 : found->second;
}

bool SelectLifelinesView::Flying(int lifelineId) const {
    if (lifelineId < 0 || lifelineId >= LIFELINES_COUNT) return false;
    return _flights[static_cast<std::size_t>(lifelineId)].IsActive();
}

}  // namespace sv
