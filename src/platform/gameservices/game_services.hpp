#pragma once
// The game-services SDK of this run. The program installs the local SDK at
// start with its user and data folders; tests put in a scripted one.
//
//   platform::gameservices::InstallLocal(runtime.UserDir(), runtime.DataDir());
//   platform::gameservices::Current().Authenticate(...);

#include <filesystem>
#include <memory>

#include "platform/gameservices/game_services_sdk.hpp"

namespace platform::gameservices {

// Makes a local SDK over these folders the SDK of this run and returns it.
GameServicesSdk& InstallLocal(const std::filesystem::path& userDir, const std::filesystem::path& dataDir);

// Makes the given SDK the SDK of this run and hands back the previous one
// (empty when there was none).
std::unique_ptr<GameServicesSdk> Install(std::unique_ptr<GameServicesSdk> sdk);

// The SDK of this run. When nothing was installed, a local SDK over the
// current engine's folders is made on first use (and made afresh for another
// engine with other folders, as each test has).
GameServicesSdk& Current();

// The installed SDK, or null; never makes one.
GameServicesSdk* Find();

}  // namespace platform::gameservices
