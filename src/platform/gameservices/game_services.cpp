#include "platform/gameservices/game_services.hpp"

#include <optional>

#include "platform/app/runtime.hpp"
#include "platform/gameservices/local_game_services_sdk.hpp"

namespace platform::gameservices {
namespace {

struct Installed {
    std::unique_ptr<GameServicesSdk> sdk;
    // The SDK made on first use, and the user folder it was made for. It
    // stays "made on first use" when a test takes it out and puts it back.
    GameServicesSdk* implicitSdk = nullptr;
    std::filesystem::path implicitFor;
    bool Implicit() const { return sdk && sdk.get() == implicitSdk; }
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
    slot.implicitSdk = nullptr;
    return *slot.sdk;
}

std::unique_ptr<GameServicesSdk> Install(std::unique_ptr<GameServicesSdk> sdk) {
    Installed& slot = Slot();
    std::unique_ptr<GameServicesSdk> previous = std::move(slot.sdk);
    slot.sdk = std::move(sdk);
    return previous;
}

GameServicesSdk& Current() {
    Installed& slot = Slot();
    const bool haveRuntime = Runtime::HasCurrent();
    const std::filesystem::path userDir = haveRuntime ? Runtime::Current().UserDir() : std::filesystem::path();
    if (slot.sdk && (!slot.Implicit() || slot.implicitFor == userDir)) return *slot.sdk;
    const std::filesystem::path dataDir = haveRuntime ? Runtime::Current().DataDir() : std::filesystem::path();
    slot.sdk.reset();
    slot.sdk = std::make_unique<LocalGameServicesSdk>(userDir, dataDir);
    slot.implicitSdk = slot.sdk.get();
    slot.implicitFor = userDir;
    return *slot.sdk;
}

GameServicesSdk* Find() { return Slot().sdk.get(); }

}  // namespace platform::gameservices
