#include "platform/ads/house_ads_sdk.hpp"

#include <algorithm>

#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"

namespace platform::ads {
namespace {

const char* NameOf(AdType type) {
    return type == AdType::Interstitial ? "interstitial" : "rewarded video";
}

HouseAdsStep LoadStepOf(AdType type) {
    return type == AdType::Interstitial ? HouseAdsStep::FinishLoadingInterstitial
                                        : HouseAdsStep::FinishLoadingRewardedVideo;
}

}  // namespace

HouseAdsSdk::HouseAdsSdk(bool offline) : _offline(offline) {}

HouseAdsSdk::~HouseAdsSdk() {
    DismissOverlay();
    if (HouseAdsPlayer* player = _player.Get()) {
        player->Forget();
        SceneObject::Destroy(player->Object());
    }
}

bool HouseAdsSdk::ValidAppKey(std::string_view key) {
    return key.size() == 48 &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void HouseAdsSdk::Note(const std::string& line) const {
    if (_settings.logLevel == LogLevel::Verbose) log::Info("House ads: " + line);
}

void HouseAdsSdk::Initialise(std::string appKey, std::vector<AdType> types, AdsSettings settings) {
    if (_state == InitState::Initialised) return;
    if (_state == InitState::Initialising) {
        // Asked again after the clock it waited on went away (a new run).
        ScheduleInitialising();
        return;
    }
    if (!ValidAppKey(appKey)) {
        log::Error("The ads SDK refuses the application key \"" + appKey +
                   "\": it must be 48 lowercase hexadecimal characters. No ads will be shown.");
        return;
    }
    _settings = settings;
    for (AdType type : types) SlotOf(type).requested = true;
    _state = InitState::Initialising;
    ScheduleInitialising();
}

void HouseAdsSdk::ScheduleInitialising() {
    if (_offline || _initPending || _state != InitState::Initialising) return;
    _initTicket = _nextTicket++;
    _initPending = Schedule(HouseAdsStep::FinishInitialising, _initTicket, kInitialiseSeconds);
}

bool HouseAdsSdk::Schedule(HouseAdsStep step, std::uint64_t ticket, double seconds) {
    HouseAdsPlayer* player = _player.Get();
    if (!player) {
        if (!Runtime::HasCurrent()) {
            log::Error("House ads: no game clock to run on; nothing will load");
            return false;
        }
        World& world = Runtime::Current().GetWorld();
        SceneObject& object = world.CreateObject("HouseAds");
        world.DontDestroyOnLoad(object);
        player = &object.AddComponent<HouseAdsPlayer>(this);
        _player = player;
    }
    return player->Schedule(step, ticket, seconds);
}

void HouseAdsSdk::StartLoading(AdType type) {
    Slot& slot = SlotOf(type);
    if (_offline || _state != InitState::Initialised || !slot.requested || slot.loading || slot.loaded) return;
    slot.loadTicket = _nextTicket++;
    slot.loading = Schedule(LoadStepOf(type), slot.loadTicket, kLoadSeconds);
}

void HouseAdsSdk::RunStep(HouseAdsStep step, std::uint64_t ticket) {
    switch (step) {
        case HouseAdsStep::FinishInitialising: {
            if (ticket != _initTicket || !_initPending) return;
            _initPending = false;
            if (_offline) return;  // resumes when back online
            _state = InitState::Initialised;
            Note("initialised");
            Initialised.Invoke();
            for (AdType type : {AdType::Interstitial, AdType::RewardedVideo}) {
                if (SlotOf(type).autoCache) StartLoading(type);
            }
            return;
        }
        case HouseAdsStep::FinishLoadingInterstitial:
        case HouseAdsStep::FinishLoadingRewardedVideo: {
            const AdType type =
                step == HouseAdsStep::FinishLoadingInterstitial ? AdType::Interstitial : AdType::RewardedVideo;
            Slot& slot = SlotOf(type);
            if (ticket != slot.loadTicket || !slot.loading) return;
            slot.loading = false;
            if (_offline) return;
            slot.loaded = true;
            Note(std::string(NameOf(type)) + " loaded");
            Loaded.Invoke(type);
            return;
        }
        case HouseAdsStep::FinishShowing:
            if (_showing && ticket == _showTicket) EndShowing(AdResult::Completed);
            return;
    }
}

void HouseAdsSdk::PlayerGone() {
    _player.Reset();
    _initPending = false;
    for (Slot& slot : _slots) slot.loading = false;
    // An ad on screen has nobody left to end it: it is gone with the run.
    _showing.reset();
    _overlay.Reset();  // it was a child of the player's object
}

bool HouseAdsSdk::IsInitialised(AdType type) const {
    return _state == InitState::Initialised && SlotOf(type).requested;
}

bool HouseAdsSdk::IsLoaded(AdType type) const {
    return SlotOf(type).loaded;
}

bool HouseAdsSdk::CanShow(AdType type, std::string_view placement) const {
    return IsInitialised(type) && IsLoaded(type) && !_showing && placement == kDefaultPlacement;
}

bool HouseAdsSdk::IsAutoCache(AdType type) const {
    return SlotOf(type).autoCache;
}

void HouseAdsSdk::SetAutoCache(AdType type, bool autoCache) {
    SlotOf(type).autoCache = autoCache;
    if (autoCache) StartLoading(type);
}

void HouseAdsSdk::Cache(AdType type) {
    StartLoading(type);
}

bool HouseAdsSdk::Show(AdType type, std::string_view placement) {
    if (!CanShow(type, placement)) {
        Note(std::string(NameOf(type)) + " cannot be shown now");
        Finished.Invoke(type, AdResult::FailedToShow);
        return false;
    }
    const double play = type == AdType::Interstitial ? kInterstitialPlaySeconds : kRewardedVideoPlaySeconds;
    _showTicket = _nextTicket++;
    if (!Schedule(HouseAdsStep::FinishShowing, _showTicket, play)) {
        Finished.Invoke(type, AdResult::FailedToShow);
        return false;
    }
    SlotOf(type).loaded = false;  // a shown ad is used up
    _showing = ShowingAd{type, std::string(placement), play, Runtime::Current().NowMicros(), _settings.testing};
    DismissOverlay();
    if (HouseAdsPlayer* player = _player.Get()) {
        _overlay = &HouseAdsOverlay::Open(player->Object(), {type, play, _showing->startedMicros, _settings.testing},
                                          [this] { CloseShowing(); });
    }
    Note(std::string(NameOf(type)) + " shown");
    Shown.Invoke(type);
    return true;
}

void HouseAdsSdk::CloseShowing() {
    if (_showing) EndShowing(AdResult::ClosedEarly);
}

void HouseAdsSdk::DismissOverlay() {
    if (HouseAdsOverlay* overlay = _overlay.Get()) overlay->Dismiss();
    _overlay.Reset();
}

void HouseAdsSdk::EndShowing(AdResult result) {
    const AdType type = _showing->type;
    _showing.reset();
    DismissOverlay();
    ++_showTicket;  // the pending end of this ad, if any, no longer applies
    Note(std::string(NameOf(type)) + (result == AdResult::Completed ? " watched to the end" : " closed early"));
    Finished.Invoke(type, result);
    Closed.Invoke(type);
    if (SlotOf(type).autoCache) StartLoading(type);
}

void HouseAdsSdk::SetOffline(bool offline) {
    if (_offline == offline) return;
    _offline = offline;
    if (offline) return;  // pending steps see the flag when they come due
    ScheduleInitialising();
    for (AdType type : {AdType::Interstitial, AdType::RewardedVideo}) {
        if (SlotOf(type).autoCache) StartLoading(type);
    }
}

}  // namespace platform::ads
