#pragma once
// The menu scene's sound cue: the theme comes back when sound is switched on.

#include <optional>
#include <string_view>

#include "core/service_locator.hpp"
#include "core/signal_handler.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class EventBus;
struct AudioSettingsChangedSignal;

class MenuAudioController : public platform::Named<MenuAudioController, platform::Component>, public IService, public IDisposable {
public:
    void Init();
    // Unsubscribes and stops the menu theme.
    void Dispose() override;

    void OnAudioSettingsChanged(const AudioSettingsChangedSignal& signal);

private:
    EventBus* _eventBus = nullptr;
    std::optional<SignalHandler> audioSettingsChangedHandler;
};

}  // namespace sv
