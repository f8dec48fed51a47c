#pragma once
// The real menu scene for the settings and tutorial tests, the store filled
// and the SDKs scripted by the test before the scene loads.

#include "core/string_constants.hpp"
#include "menu_scene_stage.hpp"
#include "platform/runtime/runtime.hpp"

namespace settings_test {

class MenuStage : public menu_test::MenuSceneStage {
public:
    // `prepare` fills the store and scripts the SDKs before the scene loads.
    template <typename Prepare>
    MenuStage(bool landscape, Prepare&& prepare) : MenuSceneStage(landscape) {
        // This version ran before: no what's-new note over what is tested.
        Prefs().SetString(sv::StringConstants::APP_VERSION, platform::Runtime::Version());
        prepare(Prefs(), Services());
        LoadMenu();
        RunFrame();  // the views manager starts: the start screen shows
    }
    explicit MenuStage(bool landscape = false) : MenuStage(landscape, [](auto&, auto&) {}) {}
};

}  // namespace settings_test
