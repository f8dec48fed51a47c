#include "app/scenes.hpp"

#include "audio/game_audio_controller.hpp"
#include "audio/menu_audio_controller.hpp"
#include "audio/sound_manager.hpp"
#include "content/asset_friends_loader.hpp"
#include "content/asset_game_theme_data_loader.hpp"
#include "content/asset_level_loader.hpp"
#include "core/gui_holder.hpp"
#include "app/preload.hpp"
#include "app/service_locator_game.hpp"
#include "app/service_locator_menu.hpp"
#include "core/string_constants.hpp"
#include "gameplay/game_host.hpp"
#include "gameplay/level_controller.hpp"
#include "gameplay/signal_spawner.hpp"
#include "platform/runtime/runtime.hpp"
#include "services/achievement_manager.hpp"
#include "services/ads_controller.hpp"
#include "services/game_services_manager.hpp"
#include "ui/common/slide_modals_manager.hpp"
#include "ui/common/views_manager.hpp"

namespace sv::app {
namespace {

// One GUI holder: the parents of dialogs and slide modals and their dimming
// layers, and the scene's views manager, disabled. Built inactive; the
// composition root activates the one it picks and enables its manager. The
// menu's holders also carry the slide-modals manager, which starts with the
// holder that is picked.
GUIHolder& BuildGuiHolder(platform::World& world, const char* name, bool withSlideModals) {
    platform::SceneObject& object = world.CreateObject(name);
    object.SetActive(false);
    auto& holder = object.AddComponent<GUIHolder>();
    object.AddComponent<ViewsManager>().SetEnabled(false);
    if (withSlideModals) object.AddComponent<SlideModalsManager>();
    holder._blackTint = &object.CreateChild("BlackTint");
    holder._modalsHolder = &object.CreateChild("ModalsHolder");
    holder._blackTintSlideModals = &object.CreateChild("BlackTintSlideModals");
    holder._slideModalsHolder = &object.CreateChild("SlideModalsHolder");
    holder._blackTint->SetActive(false);
    holder._blackTintSlideModals->SetActive(false);
    return holder;
}

// A scene object named after the one component it carries.
template <typename T>
T& BuildComponent(platform::World& world, const char* name) {
    return world.CreateObject(name).AddComponent<T>();
}

void BuildPreload(platform::World& world) { world.CreateObject("Preload").AddComponent<Preload>(); }

void BuildMenu(platform::World& world) {
    // The root is made first, so its creation step runs before any other.
    auto& root = world.CreateObject("ServiceLocator").AddComponent<ServiceLoactor_Menu>();
    root._guiHolderPortrait = &BuildGuiHolder(world, "GUIHolder Portrait", true);
    root._guiHolderLandscape = &BuildGuiHolder(world, "GUIHolder Landscape", true);
    root._soundManager = &SoundManager::Asset();
    root._menuAudioController = &BuildComponent<MenuAudioController>(world, "MenuAudioController");
    root._adsController = &BuildComponent<AdsController>(world, "AdsController");
    root._gameServicesManager = &BuildComponent<GameServicesManager>(world, "GameServicesManager");
    root.assetGameThemeDataLoader = &BuildComponent<AssetGameThemeDataLoader>(world, "AssetGameThemeDataLoader");
}

void BuildGame(platform::World& world) {
    auto& root = world.CreateObject("ServiceLocator").AddComponent<ServiceLocator_Game>();
    root._guiHolderPortrait = &BuildGuiHolder(world, "GUIHolder Portrait", false);
    root._guiHolderLandscape = &BuildGuiHolder(world, "GUIHolder Landscape", false);
    root._soundManager = &SoundManager::Asset();
    root._levelController = &BuildComponent<LevelController>(world, "LevelController");
    root._signalSpawner = &BuildComponent<SignalSpawner>(world, "SignalSpawner");
    root._gameHost = &BuildComponent<GameHost>(world, "GameHost");
    root._gameAudioController = &BuildComponent<GameAudioController>(world, "GameAudioController");
    root._adsController = &BuildComponent<AdsController>(world, "AdsController");
    root._gameServicesManager = &BuildComponent<GameServicesManager>(world, "GameServicesManager");
    root._achievementManager = &BuildComponent<AchievementManager>(world, "AchievementManager");
    root.assetGameThemeDataLoader = &BuildComponent<AssetGameThemeDataLoader>(world, "AssetGameThemeDataLoader");
    root._assetLevelLoader = &BuildComponent<AssetLevelLoader>(world, "AssetLevelLoader");
    root._assetFriendsLoader = &BuildComponent<AssetFriendsLoader>(world, "AssetFriendsLoader");
}

}  // namespace

void RegisterScenes(platform::Runtime& runtime) {
    auto& scenes = runtime.Scenes();
    scenes.RegisterScene(kStartupScene, BuildPreload);
    scenes.RegisterScene(std::string(StringConstants::MENU_SCENE_NAME), BuildMenu);
    scenes.RegisterScene(std::string(StringConstants::GAME_SCENE_NAME), BuildGame);
}

}  // namespace sv::app
