#include "app/scenes.hpp"

#include "app/art_warmer.hpp"
#include "app/gui_holder_builder.hpp"
#include "app/screen_table.hpp"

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
#include "ui/common/scene_fade.hpp"
#include "ui/game/lifelines_manager.hpp"

namespace sv::app {
namespace {

// A scene object named after the one component it carries.
template <typename T>
T& BuildComponent(platform::World& world, const char* name) {
    return world.CreateObject(name).AddComponent<T>();
}

void BuildPreload(platform::World& world) { world.CreateObject("Preload").AddComponent<Preload>(); }

void BuildMenu(platform::World& world) {
    // The root is made first, so its creation step runs before any other.
    auto& root = world.CreateObject("ServiceLocator").AddComponent<ServiceLoactor_Menu>();
    root._guiHolderPortrait =
        &BuildGuiHolder(world, "GUIHolder Portrait", {.withSlideModals = true, .views = &MenuScreens()});
    root._guiHolderLandscape = &BuildGuiHolder(
        world, "GUIHolder Landscape", {.withSlideModals = true, .views = &MenuScreens(), .landscape = true});
    root._soundManager = &SoundManager::Asset();
    root._menuAudioController = &BuildComponent<MenuAudioController>(world, "MenuAudioController");
    root._adsController = &BuildComponent<AdsController>(world, "AdsController");
    root._gameServicesManager = &BuildComponent<GameServicesManager>(world, "GameServicesManager");
    root.assetGameThemeDataLoader = &BuildComponent<AssetGameThemeDataLoader>(world, "AssetGameThemeDataLoader");
    BuildGameArtWarmer(world);
    SceneFade::Build(world);
}

void BuildGame(platform::World& world) {
    auto& root = world.CreateObject("ServiceLocator").AddComponent<ServiceLocator_Game>();
    root._guiHolderPortrait = &BuildGuiHolder(world, "GUIHolder Portrait", {.views = &GameScreens()});
    root._guiHolderLandscape =
        &BuildGuiHolder(world, "GUIHolder Landscape", {.views = &GameScreens(), .landscape = true});
    root._soundManager = &SoundManager::Asset();
    root._levelController = &BuildComponent<LevelController>(world, "LevelController");
    root._signalSpawner = &BuildComponent<SignalSpawner>(world, "SignalSpawner");
    root._gameHost = &BuildComponent<GameHost>(world, "GameHost");
    root._gameAudioController = &BuildComponent<GameAudioController>(world, "GameAudioController");
    root._adsController = &BuildComponent<AdsController>(world, "AdsController");
    root._gameServicesManager = &BuildComponent<GameServicesManager>(world, "GameServicesManager");
    root._achievementManager = &BuildComponent<AchievementManager>(world, "AchievementManager");
    // Makes the lifeline buttons the game view places.
    BuildComponent<LifelinesManager>(world, "LifelinesManager");
    root.assetGameThemeDataLoader = &BuildComponent<AssetGameThemeDataLoader>(world, "AssetGameThemeDataLoader");
    root._assetLevelLoader = &BuildComponent<AssetLevelLoader>(world, "AssetLevelLoader");
    root._assetFriendsLoader = &BuildComponent<AssetFriendsLoader>(world, "AssetFriendsLoader");
    BuildGameOverArtWarmer(world);
    SceneFade::Build(world);
}

}  // namespace

void RegisterScenes(platform::Runtime& runtime) {
    RegisterScreenTables(runtime);
    auto& scenes = runtime.Scenes();
    scenes.RegisterScene(kStartupScene, BuildPreload);
    scenes.RegisterScene(std::string(StringConstants::MENU_SCENE_NAME), BuildMenu);
    scenes.RegisterScene(std::string(StringConstants::GAME_SCENE_NAME), BuildGame);
}

}  // namespace sv::app
