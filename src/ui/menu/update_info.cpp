#include "ui/menu/update_info.hpp"

#include <optional>
#include <string>

#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_menu.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"

namespace sv {

using sc = StringConstants;

void UpdateInfo::CheckUpdate() {
    platform::KeyValueStore& prefs = platform::Runtime::Current().Prefs();
    const std::string version = platform::Runtime::Version();
    const std::optional<std::string> stored = prefs.GetText(sc::APP_VERSION);
    if (stored) {
        if (*stored == version) return;
        prefs.SetString(sc::APP_VERSION, version);
    } else {
        const bool playedBefore = prefs.HasKey(sc::SETTINGS_MUSIC);
        prefs.SetString(sc::APP_VERSION, version);
        if (!playedBefore) return;
    }
    ShowUpdateDialog();
}

void UpdateInfo::ShowUpdateDialog() {
    if (EventBus* bus = ServiceLocator::Current().Get<EventBus>()) bus->Invoke(AppUpdatedSignal());
}

}  // namespace sv
