#include "ui/menu/settings_aside_dialog.hpp"

#include <memory>
#include <string_view>

#include "core/convert_utils.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_menu.hpp"
#include "core/string_constants.hpp"
#include "platform/fx/pixel_picture.hpp"
#include "platform/log/log.hpp"
#include "platform/net/web_request.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "services/game_services_manager.hpp"

namespace sv {

namespace {

using sc = StringConstants;
platform::KeyValueStore& Prefs() { return platform::Runtime::Current().Prefs(); }

void Store(std::string_view key, bool on) { Prefs().SetInt(key, ConvertUtils::boolToInt(on)); }

}  // namespace

void SettingAsideDialog::Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) {
    Dialog::Init(modalsHolder, blackTint);
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    InitToggles();
}

void SettingAsideDialog::InitToggles() {
    _toggleListeners.Clear();
    struct Row {
        platform::WeakRef<platform::Toggle>& toggle;
        std::string_view key;
        int byDefault;
        void (SettingAsideDialog::*handler)(bool);
    };
    // In this order: sound, remember the lifelines, timed game, orientation.
    const Row rows[] = {
        {_toggleSoundSFX, sc::SETTINGS_MUSIC, 1, &SettingAsideDialog::OnSoundSFXToggleChanged},
        {_toggleSaveLifelinesChoice, sc::SETTINGS_SAVE_SELECTED_LIFELINES, 0,
         &SettingAsideDialog::OnSaveLifelinesChoiceToggleChanged},
        {_toggleTimeGame, sc::SETTINGS_TIMED_GAME, 1, &SettingAsideDialog::OnTimeGameToggleChanged},
        {_toggleScreenOrientation, sc::SETTINGS_SCREEN_ORIENTATION, 0, &SettingAsideDialog::OnScreenOrientationChanged},
    };
    for (const Row& row : rows) {
        platform::Toggle* toggle = row.toggle.Get();
        if (!toggle) continue;
        const bool on = ConvertUtils::intToBool(Prefs().GetInt(row.key, row.byDefault));
        toggle->SetIsOn(on, false);
        // The picture (and whoever else listens) follows, before the dialog listens.
        toggle->onValueChanged.Invoke(on);
        _toggleListeners.Listen(*toggle, &platform::Toggle::onValueChanged,
                                [this, handler = row.handler](bool value) { (this->*handler)(value); });
    }
}

void SettingAsideDialog::OnSoundSFXToggleChanged(bool on) {
    Store(sc::SETTINGS_MUSIC, on);
    if (_eventBus) _eventBus->Invoke(AudioSettingsChangedSignal(on));
}

void SettingAsideDialog::OnSaveLifelinesChoiceToggleChanged(bool on) { Store(sc::SETTINGS_SAVE_SELECTED_LIFELINES, on); }

// The next game reads it.
void SettingAsideDialog::OnTimeGameToggleChanged(bool on) { Store(sc::SETTINGS_TIMED_GAME, on); }

// Each scene turns the screen as it starts: the note says the turn comes then.
void SettingAsideDialog::OnScreenOrientationChanged(bool on) {
    Store(sc::SETTINGS_SCREEN_ORIENTATION, on);
    if (platform::SceneObject* tooltip = _textScreenOrientTooltip.Get()) tooltip->SetActive(true);
}

void SettingAsideDialog::Show() {
    // Closed, the kept dialog is inactive, and an inactive object runs no
    // routine: the download would stop before it began. It is still
    // invisible here; its open animation shows it.
    Object().SetActive(true);
    InitGameServicesBlock();
    Dialog::Show();
}

void SettingAsideDialog::InitGameServicesBlock() {
    auto* services = ServiceLocator::Current().Get<GameServicesManager>();
    if (!services) return;
    if (services->IsUserAuthenticated()) {
        // A profile without a name keeps the label's own.
        if (platform::Text* name = _userName.Get(); name && !services->GetUserName().empty()) {
            name->text = services->GetUserName();
        }
    }
    // Nobody signed in, or a profile without a picture: there is nothing to
    // ask for, and our portrait stays.
    const std::string& url = services->GetUserImageURL();
    if (url.empty()) return;
    StopRoutine(_photoRoutine);
    _photoRoutine = StartRoutine(ProfilePhoto(url));
}

platform::Routine SettingAsideDialog::ProfilePhoto(std::string url) {
    // The web request checks what comes back (its size, that it is a PNG or
    // a JPEG of a sane size) before anything decodes it.
    std::shared_ptr<platform::WebRequest> request = platform::WebRequest::GetImage(std::move(url));
    // The wait looks at the request through a plain pointer; the routine's
    // frame owns it. (With GCC 12 a shared owner captured by the wait's
    // lambda was released once too often when the routine ended: a use
    // after free.)
    const platform::WebRequest* pending = request.get();
    co_await platform::WaitUntil([pending] { return pending->IsDone(); });
    if (request->GetResult() != platform::WebRequest::Result::Success || request->Image().Empty()) {
        platform::log::Error(std::string(TypeName()) + ": the profile picture did not load (" +
                             platform::WebRequest::ResultName(request->GetResult()) + "): " + request->Error());
        co_return;
    }
    if (platform::PixelPicture* picture = _userImage.Get()) {
        picture->SetImage(request->Image());
        if (platform::Image* portrait = _userPortrait.Get()) portrait->Object().SetActive(false);
    }
}

void SettingAsideDialog::OnDestroy() {
    _toggleListeners.Clear();
    Dialog::OnDestroy();
}

}  // namespace sv
