#include "support/fake_ads_sdk.hpp"

#include "platform/ads/ads.hpp"

namespace testing_support {

void FakeAdsSdk::Initialise(std::string key, std::vector<AdType> types, platform::ads::AdsSettings s) {
    ++initialiseCalls;
    appKey = std::move(key);
    initialisedTypes = std::move(types);
    settings = s;
}

bool FakeAdsSdk::CanShow(AdType type, std::string_view placement) const {
    const State& s = At(type);
    return s.initialised && s.loaded && !s.refuseShow && !showing && placement == platform::ads::kDefaultPlacement;
}

bool FakeAdsSdk::Show(AdType type, std::string_view placement) {
    if (showFails || !CanShow(type, placement)) {
        Finished.Invoke(type, AdResult::FailedToShow);
        return false;
    }
    At(type).loaded = false;
    showing = type;
    shows.push_back(type);
    Shown.Invoke(type);
    return true;
}

void FakeAdsSdk::FinishInitialising() {
    for (AdType type : initialisedTypes) At(type).initialised = true;
    Initialised.Invoke();
}

void FakeAdsSdk::SetLoaded(AdType type) {
    At(type).loaded = true;
    Loaded.Invoke(type);
}

void FakeAdsSdk::FinishShowing(AdResult result) {
    if (!showing) return;
    const AdType type = *showing;
    showing.reset();
    Finished.Invoke(type, result);
    Closed.Invoke(type);
}

ScopedFakeAdsSdk::ScopedFakeAdsSdk() {
    auto sdk = std::make_unique<FakeAdsSdk>();
    _sdk = sdk.get();
    _previous = platform::ads::Install(std::move(sdk));
}

ScopedFakeAdsSdk::~ScopedFakeAdsSdk() { platform::ads::Install(std::move(_previous)); }

}  // namespace testing_support
