#include "app/composition.hpp"

#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "ui/common/views_manager.hpp"

namespace sv::composition {

platform::WeakRef<GUIHolder> ActivateGuiHolder(const platform::WeakRef<GUIHolder>& landscape,
                                               const platform::WeakRef<GUIHolder>& portrait) {
    auto& runtime = platform::Runtime::Current();
    const bool wide = runtime.Prefs().GetInt(StringConstants::SETTINGS_SCREEN_ORIENTATION, 0) != 0;
    runtime.GetScreen().SetOrientation(wide ? platform::ScreenOrientation::LandscapeLeft
                                            : platform::ScreenOrientation::Portrait);
    runtime.GetScreen().ApplyOrientation();
    platform::WeakRef<GUIHolder> chosen = wide ? landscape : portrait;
    if (GUIHolder* holder = chosen.Get()) {
        holder->Object().SetActive(true);
        // The views manager on the chosen holder starts the scene's views.
        if (auto* views = holder->Object().GetComponent<ViewsManager>()) views->SetEnabled(true);
    }
    return chosen;
}

void DisposeAll(const std::vector<IDisposable*>& disposables) {
    for (IDisposable* d : disposables) {
        if (d) d->Dispose();
    }
}

}  // namespace sv::composition
