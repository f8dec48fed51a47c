#pragma once
// The collection selection: the carousel of covers, one per collection in
// id order, starting on the stored focused collection; the wheel below it
// follows the centred cover. Arrow buttons (and the Left and Right keys) move
// the carousel one cover; the back button returns to the start screen.
//
// A collection whose cover template is missing gets a plain cover (its title
// and description) and one log line, so the carousel never has a hole.
//
// The wheel's container sits beside the views, not inside this one: the
// lifeline choice shows it too (GameSelectWheel()).

#include <string>

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"
#include "ui/common/screen_layout.hpp"
#include "ui/common/view.hpp"

namespace platform {
class Button;
class ScrollSnap;
class SceneObject;
}  // namespace platform

namespace sv {

class EventBus;
class GameCover;
class GameSelectWheelElement;
class GameThemeData;

class SelectGameView : public platform::Named<SelectGameView, View> {
public:
    // The tutorial opens this long after the view shows, until it has been closed once.
    static constexpr double kTutorialDelay = 0.5;

    // Set by the template.
    platform::WeakRef<platform::Button> _backButton;
    platform::WeakRef<platform::ScrollSnap> _scrollSnap;
    platform::WeakRef<GameSelectWheelElement> _gameSelectWheelElement;
    platform::WeakRef<platform::SceneObject> _gameSelectWheel;
    platform::WeakRef<platform::Button> _previousButton;
    platform::WeakRef<platform::Button> _nextButton;
    SelectGameLayout _layout{};

    void Init() override;
    void Show() override;
    void Hide() override;

    platform::SceneObject* GameSelectWheel() const { return _gameSelectWheel.Get(); }
    GameCover* CoverAt(int index) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    platform::Routine ShowTutorialLater();
    void ShowAllGameThemes();
    std::unique_ptr<platform::SceneObject> MakeCover(const GameThemeData& collection) const;
    void OnPanelChanged(int index);
    void OnPanelCentered(int now, int before);
    void SetBackButtonMark(bool shown);

    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
    Subscriptions _backListeners;
};

}  // namespace sv
