#pragma once
// The settings: a side dialog made once by the start screen and reopened
// there. Four switches read from storage when the dialog is made — sound,
// remember the chosen lifelines, timed game, landscape screen — each stored
// as 1 or 0 when the player flips it; and the game-services block with the
// signed-in player's name and profile picture.
//
// Reading the settings writes nothing and publishes nothing: each switch is
// set and shows its state before the dialog starts listening to it.
//
// The picture is downloaded again at every showing. A download that fails
// (no answer, an error status, an answer that is not a picture) logs why and
// leaves the picture as it was: our portrait, or the last one that came.

#include <string>

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"
#include "ui/common/dialog.hpp"

namespace platform {
class Image;
class PixelPicture;
class Text;
class Toggle;
}  // namespace platform

namespace sv {

class EventBus;

class SettingAsideDialog : public platform::Named<SettingAsideDialog, Dialog> {
public:
    // The name the block shows while nobody is signed in (the label's own text).
    static constexpr const char* kNobodySignedIn = "Игрок";

    // Set by the template.
    platform::WeakRef<platform::Toggle> _toggleSoundSFX;
    platform::WeakRef<platform::Toggle> _toggleSaveLifelinesChoice;
    platform::WeakRef<platform::Toggle> _toggleTimeGame;
    platform::WeakRef<platform::Toggle> _toggleScreenOrientation;
    platform::WeakRef<platform::SceneObject> _textScreenOrientTooltip;  // hidden until the orientation changes
    platform::WeakRef<platform::Text> _userName;
    platform::WeakRef<platform::PixelPicture> _userImage;  // the downloaded picture, over the portrait
    platform::WeakRef<platform::Image> _userPortrait;      // ours, shown until a picture comes

    void Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) override;
    void Show() override;

    void OnSoundSFXToggleChanged(bool on);
    void OnSaveLifelinesChoiceToggleChanged(bool on);
    void OnTimeGameToggleChanged(bool on);
    void OnScreenOrientationChanged(bool on);

protected:
    void OnDestroy() override;

private:
    void InitToggles();
    void InitGameServicesBlock();
    platform::Routine ProfilePhoto(std::string url);

    EventBus* _eventBus = nullptr;
    Subscriptions _toggleListeners;  // the four switches, for the dialog's life
    platform::RoutineHandle _photoRoutine;
};

}  // namespace sv
