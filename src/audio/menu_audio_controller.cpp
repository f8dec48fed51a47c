#include "audio/menu_audio_controller.hpp"

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "core/event_bus.hpp"
#include "core/signals_menu.hpp"

namespace sv {

void MenuAudioController::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    audioSettingsChangedHandler = SignalHandler::Bind(this, &MenuAudioController::OnAudioSettingsChanged);
    _eventBus->Subscribe(*audioSettingsChangedHandler, 0);
}

void MenuAudioController::Dispose() {
    if (_eventBus && audioSettingsChangedHandler) _eventBus->Unsubscribe(*audioSettingsChangedHandler);
    audioSettingsChangedHandler.reset();
    ServiceLocator::Current().Get<SoundManager>()->StopLooping(SoundGroups::MENU_THEME);
}

void MenuAudioController::OnAudioSettingsChanged(const AudioSettingsChangedSignal& signal) {
    // The sound manager heard the signal first, so the switch is on already
    // and the theme resumes where it paused (or starts, if it never did).
    if (signal.Value) ServiceLocator::Current().Get<SoundManager>()->ContinueLooping(SoundGroups::MENU_THEME);
}

}  // namespace sv
