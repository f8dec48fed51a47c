#pragma once
// The menu's first view: the logo (press it to choose a game), the
// leaderboard and the achievements of the game services, the about text, the
// settings, the balance, and the way out. The menu theme starts, and the
// settings dialog is made (kept, unshown, for its button to reopen), when the
// view is set up; every time it shows it checks for an update, and after one
// the what's-new note opens a second later (unless the player has left the
// view by then).

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"
#include "ui/common/view.hpp"

namespace platform {
class Button;
}

namespace sv {

class EventBus;
class RvButton;
class UpdateInfo;
struct AppUpdatedSignal;

class StartScreenView : public platform::Named<StartScreenView, View> {
public:
    static constexpr double kWhatsNewDelay = 1.0;

    // Set by the template.
    platform::WeakRef<platform::Button> _exitGameButton;
    platform::WeakRef<platform::Button> _ratingsButton;
    platform::WeakRef<platform::Button> _achievementsButton;
    platform::WeakRef<RvButton> _logo;
    platform::WeakRef<platform::Button> _aboutGameButton;
    platform::WeakRef<platform::Button> _settingsButton;
    platform::WeakRef<UpdateInfo> _updateInfo;

    void Init() override;
    void Show() override;
    void Hide() override;

protected:
    void OnDestroy() override;

private:
    void OnAppUpdated(const AppUpdatedSignal& signal);
    platform::Routine ShowWhatsNewLater();
    void ShowAboutDialog();
    void SetButtonsShown(bool shown);

    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;  // the bus and the buttons, for the scene's length
    Subscriptions _exitListener;   // the exit button's, while the view shows
};

}  // namespace sv
