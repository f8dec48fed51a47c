#include "platform/ads/ads.hpp"

#include <filesystem>

#include "platform/ads/house_ads_sdk.hpp"
#include "platform/app/runtime.hpp"
#include "platform/scene/handle.hpp"

namespace platform::ads {
namespace {

struct Installed {
    std::unique_ptr<AdsSdk> sdk;
    // The SDK made on first use, and the user folder of the engine it was
    // made for. It stays "made on first use" when a test takes it out and
    // puts it back.
    AdsSdk* implicitSdk = nullptr;
    std::filesystem::path implicitFor;
    bool Implicit() const { return sdk && sdk.get() == implicitSdk; }
};

Installed& Slot() {
    // The house SDK holds a weak handle of its clock object; the handle table
    // must still exist when this slot is destroyed at exit, so it is made first.
    (void)handles::Resolve(HandleId{});
    static Installed installed;
    return installed;
}

std::filesystem::path CurrentUserDir() {
    return Runtime::HasCurrent() ? Runtime::Current().UserDir() : std::filesystem::path();
}

}  // namespace

std::optional<Mode> ParseMode(std::string_view text) {
    if (text == "local") return Mode::Local;
    if (text == "offline") return Mode::Offline;
    return std::nullopt;
}

AdsSdk& Install(Mode mode) {
    Installed& slot = Slot();
    slot.sdk = std::make_unique<HouseAdsSdk>(mode == Mode::Offline);
    slot.implicitSdk = nullptr;
    return *slot.sdk;
}

std::unique_ptr<AdsSdk> Install(std::unique_ptr<AdsSdk> sdk) {
    Installed& slot = Slot();
    std::unique_ptr<AdsSdk> previous = std::move(slot.sdk);
    slot.sdk = std::move(sdk);
    return previous;
}

AdsSdk& Current() {
    Installed& slot = Slot();
    const std::filesystem::path userDir = CurrentUserDir();
    if (slot.sdk && (!slot.Implicit() || slot.implicitFor == userDir)) return *slot.sdk;
    slot.sdk = std::make_unique<HouseAdsSdk>(false);
    slot.implicitSdk = slot.sdk.get();
    slot.implicitFor = userDir;
    return *slot.sdk;
}

AdsSdk* Find() { return Slot().sdk.get(); }

}  // namespace platform::ads
