#include "ui/menu/start_screen_view.hpp"

#include <memory>

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_menu.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "services/game_services_manager.hpp"
#include "ui/common/buttons_builder.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/simple_dialog.hpp"
#include "ui/common/views_manager.hpp"
#include "ui/menu/about_game_texts.hpp"
#include "ui/menu/rv_button.hpp"
#include "ui/menu/settings_aside_dialog.hpp"
#include "ui/menu/update_info.hpp"
#include "ui/menu/whats_new_dialog.hpp"

namespace sv {

// The collection selection; the views manager finds it by its class name.
class SelectGameView;

namespace {

template <typename T>
void SetObjectShown(const platform::WeakRef<T>& ref, bool shown) {
    if (T* control = ref.Get()) control->Object().SetActive(shown);
}

}  // namespace

void StartScreenView::Init() {
    auto& registry = ServiceLocator::Current();
    _eventBus = registry.Get<EventBus>();
    if (_eventBus) _subscriptions.Subscribe<AppUpdatedSignal>(*_eventBus, this, &StartScreenView::OnAppUpdated, 0);
    if (RvButton* logo = _logo.Get()) {
        _subscriptions.Listen(static_cast<platform::Button&>(*logo), &platform::Button::onClick, [] { ViewsManager::Show<SelectGameView>(false); });
    }
    if (platform::Button* ratings = _ratingsButton.Get()) {
        _subscriptions.Listen(*ratings, &platform::Button::onClick, [] {
            if (auto* services = ServiceLocator::Current().Get<GameServicesManager>()) services->ShowLeaderboards();
        });
    }
    if (platform::Button* achievements = _achievementsButton.Get()) {
        _subscriptions.Listen(*achievements, &platform::Button::onClick, [] {
            if (auto* services = ServiceLocator::Current().Get<GameServicesManager>()) services->ShowAchievements();
        });
    }
    if (platform::Button* about = _aboutGameButton.Get()) {
        _subscriptions.Listen(*about, &platform::Button::onClick, [this] { ShowAboutDialog(); });
    }
    // The kept dialogs of the scene before are gone with it.
    DialogManager::ClearSavedDialogs();
    // The settings dialog is made now, unshown, and kept: its button reopens it.
    DialogManager::ShowDialog<SettingAsideDialog>();
    if (platform::Button* settings = _settingsButton.Get()) {
        _subscriptions.Listen(*settings, &platform::Button::onClick, [] {
            if (SettingAsideDialog* dialog = DialogManager::ShowDialog<SettingAsideDialog>()) dialog->Show();
        });
    }
    if (auto* sound = registry.Get<SoundManager>()) sound->PlayLooping(SoundGroups::MENU_THEME);
}

void StartScreenView::Show() {
    _exitListener.Clear();
    if (platform::Button* exit = _exitGameButton.Get()) {
        // At once, without asking.
        _exitListener.Listen(*exit, &platform::Button::onClick, [] { platform::Runtime::Current().Quit(); });
    }
    SetButtonsShown(true);
    View::Show();
    if (UpdateInfo* updateInfo = _updateInfo.Get()) updateInfo->CheckUpdate();
}

void StartScreenView::Hide() {
    _exitListener.Clear();
    SetButtonsShown(false);
    View::Hide();
}

void StartScreenView::SetButtonsShown(bool shown) {
    if (platform::Button* exit = _exitGameButton.Get()) {
        platform::SceneObject& object = exit->Object();
        if (!object.Children().empty()) object.Children().front()->SetActive(shown);
    }
    SetObjectShown(_ratingsButton, shown);
    SetObjectShown(_achievementsButton, shown);
    SetObjectShown(_logo, shown);
    SetObjectShown(_aboutGameButton, shown);
    SetObjectShown(_settingsButton, shown);
}

void StartScreenView::OnDestroy() {
    _exitListener.Clear();
    _subscriptions.Clear();
}

void StartScreenView::OnAppUpdated(const AppUpdatedSignal&) { StartRoutine(ShowWhatsNewLater()); }

platform::Routine StartScreenView::ShowWhatsNewLater() {
    // Stops with the view: leaving the start screen within the second shows nothing.
    co_await platform::Wait(kWhatsNewDelay);
    if (WhatsNewDialog* dialog = DialogManager::ShowDialog<WhatsNewDialog>()) dialog->Show();
}

void StartScreenView::ShowAboutDialog() {
    SimpleDialog* dialog = DialogManager::CreateDialog<SimpleDialog>();
    if (!dialog) return;
    platform::WeakRef<SimpleDialog> ref(*dialog);
    std::unique_ptr<platform::SceneObject> ok = ButtonsBuilder::CreateButton(ButtonIcons::None, about_game::kButton, [ref] {
        if (SimpleDialog* d = ref.Get()) d->Close();
    });
    // Return answers it too (bound before the button joins the dialog).
    if (ok) {
        if (auto* okButton = ok->GetComponent<platform::Button>()) dialog->setDefaultButton(*okButton);
    }
    dialog->setTitle(about_game::kTitle).setMessage(about_game::kMessage).addButton(std::move(ok)).Show();
}

}  // namespace sv
