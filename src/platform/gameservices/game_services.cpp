#include "platform/gameservices/game_services.hpp"

#include "platform/runtime/sdk_slot.hpp"
#include "platform/gameservices/local_game_services_sdk.hpp"

namespace platform::gameservices {
namespace {

SdkSlot<GameServicesSdk>& Slot() {
    static SdkSlot<GameServicesSdk> slot;
    return slot;
}

}  // namespace

GameServicesSdk& InstallLocal(const std::filesystem::path& userDir, const std::filesystem::path& dataDir) {
    return Slot().Install([&] { return std::make_unique<LocalGameServicesSdk>(userDir, dataDir); });
}

std::unique_ptr<GameServicesSdk> Install(std::unique_ptr<GameServicesSdk> sdk) {
    return Slot().Swap(std::move(sdk));
}

GameServicesSdk& Current() {
    return Slot().Current([] {
        const std::filesystem::path dataDir =
            Runtime::HasCurrent() ? Runtime::Current().DataDir() : std::filesystem::path();
        const std::filesystem::path userDir =
            Runtime::HasCurrent() ? Runtime::Current().UserDir() : std::filesystem::path();
        return std::make_unique<LocalGameServicesSdk>(userDir, dataDir);
    });
}

GameServicesSdk* Find() {
    return Slot().Find();
}

}  // namespace platform::gameservices
