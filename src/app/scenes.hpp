#pragma once
// The program's three scenes: the start-up scene "Preload", "MenuScene" and
// "GameScene", each built by name.

namespace platform {
class Runtime;
}

namespace sv::app {

inline constexpr const char* kStartupScene = "Preload";

void RegisterScenes(platform::Runtime& runtime);

}  // namespace sv::app
