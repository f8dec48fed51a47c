// «Сорвел Вантор»: the program's entry.

#include "app/gallery/gallery_scene.hpp"
#include "app/scenes.hpp"
#include "platform/app/application.hpp"
#include "platform/app/runtime.hpp"

int main(int argc, char** argv) {
    platform::ApplicationSetup setup;
    setup.startupScene = sv::app::kStartupScene;
    setup.galleryScene = sv::gallery::kGalleryScene;
    setup.registerGame = [](platform::Runtime& runtime, const platform::CommandLine&, platform::Automation&) {
        sv::app::RegisterScenes(runtime);
        sv::gallery::RegisterGalleryScene(runtime);
    };
    return platform::RunApplication(argc, argv, setup);
}
