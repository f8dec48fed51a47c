#include "platform/gameservices/game_services.hpp"

#include <optional>

#include "platform/app/runtime.hpp"
#include "platform/gameservices/local_game_services_sdk.hpp"

namespace platform::gameservices {
namespace {

struct Installed {
    std::unique_ptr<GameServicesSdk> sdk;
    // Set when the SDK was made on first use: the user folder it was made for.
    std::optional<std::filesystem::path> implicitFor;
};

Installed& Slot() {
    static Installed installed;
    return installed;
}

}  // namespace

GameServicesSdk& InstallLocal(const std::filesystem::path& userDir, const std::filesystem::path& dataDir) {
    Installed& slot = Slot();
    slot.sdk.reset();  // the old database closes before the new one opens
    slot.sdk = std::make_unique<LocalGameServicesSdk>(userDir, dataDir);
    slot.implicitFor.reset();
    return *slot.sdk;
}

std::unique_ptr<GameServicesSdk> Install(std::unique_ptr<GameServicesSdk> sdk) {
    Installed& slot = Slot();
    std::unique_ptr<GameServicesSdk> previous = std::move(slot.sdk);
    slot.sdk = std::move(sdk);
    slot.implicitFor.reset();
    return previous;
}

GameServicesSdk& Current() {
    Installed& slot = Slot();
    const bool haveRuntime = Runtime::HasCurrent();
    const std::filesystem::path userDir = haveRuntime ? Runtime::Current().UserDir() : std::filesystem::path();
    if (slot.sdk && (!slot.implicitFor || *slot.implicitFor == userDir)) return *slot.sdk;
    const std::filesystem::path dataDir = haveRuntime ? Runtime::Current().DataDir() : std::filesystem::path();
    slot.sdk.reset();
    slot.sdk = std::make_unique<LocalGameServicesSdk>(userDir, dataDir);
    slot.implicitFor = userDir;
    return *slot.sdk;
}

GameServicesSdk* Find() { return Slot().sdk.get(); }

}  // namespace platform::gameservices
