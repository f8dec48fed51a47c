#include "platform/ads/ads.hpp"

#include "platform/ads/house_ads_sdk.hpp"
#include "platform/runtime/sdk_slot.hpp"
#include "platform/scene/handle.hpp"

namespace platform::ads {
namespace {

SdkSlot<AdsSdk>& Slot() {
    // The house SDK holds a weak handle of its clock object; the handle table
    // must still exist when this slot is destroyed at exit, so it is made first.
    (void)handles::Resolve(HandleId{});
    static SdkSlot<AdsSdk> slot;
    return slot;
}

}  // namespace

std::optional<Mode> ParseMode(std::string_view text) {
    if (text == "local") return Mode::Local;
    if (text == "offline") return Mode::Offline;
    return std::nullopt;
}

AdsSdk& Install(Mode mode) {
    return Slot().Install([mode] { return std::make_unique<HouseAdsSdk>(mode == Mode::Offline); });
}

std::unique_ptr<AdsSdk> Install(std::unique_ptr<AdsSdk> sdk) {
    return Slot().Swap(std::move(sdk));
}

AdsSdk& Current() {
    return Slot().Current([] { return std::make_unique<HouseAdsSdk>(false); });
}

AdsSdk* Find() {
    return Slot().Find();
}

}  // namespace platform::ads
