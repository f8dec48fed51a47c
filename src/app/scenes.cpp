#include "app/scenes.hpp"

#include "core/gui_holder.hpp"
#include "core/preload.hpp"
#include "core/service_locator_game.hpp"
#include "core/service_locator_menu.hpp"
#include "core/string_constants.hpp"
#include "platform/app/runtime.hpp"

namespace sv::app {
namespace {

// One GUI holder: the parents of dialogs and slide modals and their dimming
// layers. Built inactive; the composition root activates the one it picks.
GUIHolder& BuildGuiHolder(platform::World& world, const char* name) {
    platform::SceneObject& object = world.CreateObject(name);
    object.SetActive(false);
    auto& holder = object.AddComponent<GUIHolder>();
    holder._blackTint = &object.CreateChild("BlackTint");
    holder._modalsHolder = &object.CreateChild("ModalsHolder");
    holder._blackTintSlideModals = &object.CreateChild("BlackTintSlideModals");
    holder._slideModalsHolder = &object.CreateChild("SlideModalsHolder");
    holder._blackTint->SetActive(false);
    holder._blackTintSlideModals->SetActive(false);
    return holder;
}

void BuildPreload(platform::World& world) { world.CreateObject("Preload").AddComponent<Preload>(); }

void BuildMenu(platform::World& world) {
    // The root is made first, so its creation step runs before any other.
    auto& root = world.CreateObject("ServiceLocator").AddComponent<ServiceLoactor_Menu>();
    root._guiHolderPortrait = &BuildGuiHolder(world, "GUIHolder Portrait");
    root._guiHolderLandscape = &BuildGuiHolder(world, "GUIHolder Landscape");
}

void BuildGame(platform::World& world) {
    auto& root = world.CreateObject("ServiceLocator").AddComponent<ServiceLocator_Game>();
    root._guiHolderPortrait = &BuildGuiHolder(world, "GUIHolder Portrait");
    root._guiHolderLandscape = &BuildGuiHolder(world, "GUIHolder Landscape");
}

}  // namespace

void RegisterScenes(platform::Runtime& runtime) {
    auto& scenes = runtime.Scenes();
    scenes.RegisterScene(kStartupScene, BuildPreload);
    scenes.RegisterScene(std::string(StringConstants::MENU_SCENE_NAME), BuildMenu);
    scenes.RegisterScene(std::string(StringConstants::GAME_SCENE_NAME), BuildGame);
}

}  // namespace sv::app
