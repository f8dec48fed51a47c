// «Сорвел Вантор»: the program's entry.

#include "app/dialog_warmer.hpp"
#include "app/gallery/gallery_scene.hpp"
#include "app/screen_table.hpp"
#include "app/scenes.hpp"
#include "app/sdk_presentation.hpp"
#include "core/string_constants.hpp"
#include "platform/ads/ads.hpp"
#include "platform/app/application.hpp"
#include "platform/runtime/runtime.hpp"
#include "ui/common/palette.hpp"

#include <memory>
#include <string>

int main(int argc, char** argv) {
    platform::ApplicationSetup setup;
    setup.startupScene = sv::app::kStartupScene;
    setup.galleryScene = sv::gallery::kGalleryScene;
    setup.windowTitle = "Сорвел Вантор";
    setup.stageColor = sv::palette::Background;
    setup.focusColor = sv::palette::Focus;
    setup.registerGame = [](platform::Runtime& runtime, const platform::CommandLine& commandLine,
                            platform::Automation&) {
        // The house ads, or none at all with --ads offline (the option is checked when it is read).
        if (const auto mode = platform::ads::ParseMode(commandLine.ads)) platform::ads::Install(*mode);
        sv::app::InstallSdkPresentation();
        sv::app::RegisterScenes(runtime);
        sv::gallery::RegisterGalleryScene(runtime);
    };
    // The scenes' centre dialogs made ahead while their scene stands still.
    setup.besideUi = [](platform::Runtime& runtime, platform::UiSystem& ui) -> std::shared_ptr<void> {
        using sv::app::DialogWarmer;
        return std::make_shared<DialogWarmer>(
            runtime, ui,
            DialogWarmer::Tables{{std::string(sv::StringConstants::MENU_SCENE_NAME), &sv::app::MenuScreens()},
                                 {std::string(sv::StringConstants::GAME_SCENE_NAME), &sv::app::GameScreens()},
                                 {sv::gallery::kGalleryScene, &sv::app::GalleryScreens()}});
    };
    return platform::RunApplication(argc, argv, setup);
}
