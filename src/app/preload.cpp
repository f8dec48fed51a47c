#include "app/preload.hpp"

#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"

namespace sv {

void Preload::Start() {
    auto& runtime = platform::Runtime::Current();
    runtime.SetTargetFrameRate(_targetFrameRate);

    auto& prefs = runtime.Prefs();
    const std::string key(StringConstants::SETTINGS_SCREEN_ORIENTATION);
    if (!prefs.HasKey(key)) {
        const auto& screen = runtime.GetScreen();
        prefs.SetInt(key, screen.Width() > screen.Height() ? 1 : 0);
    }
    runtime.GetScreen().SetOrientation(prefs.GetInt(key, 0) != 0 ? platform::ScreenOrientation::LandscapeLeft
                                                                   : platform::ScreenOrientation::Portrait);
    // The start-up scene names the menu directly.
    runtime.Scenes().LoadScene("MenuScene");
}

}  // namespace sv
