// «Сорвел Вантор»: the program's entry.

#include "app/gallery/gallery_scene.hpp"
#include "app/scenes.hpp"
#include "app/sdk_presentation.hpp"
#include "platform/ads/ads.hpp"
#include "platform/app/application.hpp"
#include "platform/runtime/runtime.hpp"
#include "ui/common/palette.hpp"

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
    return platform::RunApplication(argc, argv, setup);
}
