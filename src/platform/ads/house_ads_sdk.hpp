#pragma once
// The local "house ads" SDK: our own ads, nothing from a network.
//
// Initialising takes a short while of game time, then the interstitial and the
// rewarded video load one after the other's delay (automatic caching is on for
// both). A shown ad plays for a short, fixed time and ends by itself; its
// overlay (HouseAdsOverlay) covers the game meanwhile and lets the player close
// it earlier (CloseShowing). A shown ad is used up; with automatic caching the
// next one loads at once.
//
// Offline, nothing ever initialises or loads: the game sees an SDK that never
// becomes ready, as on a phone without a connection.
//
// All delays run on the game clock (timed routines on a scene object that
// survives scene loads), so they are exact on the virtual clock.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ads_sdk.hpp"
#include "platform/ads/house_ads_overlay.hpp"
#include "platform/ads/house_ads_player.hpp"
#include "platform/scene/handle.hpp"

namespace platform::ads {

class HouseAdsSdk final : public AdsSdk {
public:
    static constexpr double kInitialiseSeconds = 0.5;
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kInterstitialPlaySeconds = 1.5;
    static constexpr double kRewardedVideoPlaySeconds = 3.0;

    // What is on screen, for the overlay that draws it.
    struct ShowingAd {
        AdType type;
        std::string placement;
        double playSeconds;
        std::int64_t startedMicros;  // game time
        bool testing;                // drawn with a "test ad" mark
    };

    explicit HouseAdsSdk(bool offline = false);
    ~HouseAdsSdk() override;
    HouseAdsSdk(const HouseAdsSdk&) = delete;
    HouseAdsSdk& operator=(const HouseAdsSdk&) = delete;

    void Initialise(std::string appKey, std::vector<AdType> types, AdsSettings settings) override;
    bool IsInitialised(AdType type) const override;
    bool IsLoaded(AdType type) const override;
    bool CanShow(AdType type, std::string_view placement) const override;
    bool IsPrecache(AdType) const override { return false; }  // house ads are never stand-ins
    bool IsAutoCache(AdType type) const override;
    void SetAutoCache(AdType type, bool autoCache) override;
    void Cache(AdType type) override;
    bool Show(AdType type, std::string_view placement) override;

    // Going offline stops what has not happened yet; coming back resumes it.
    void SetOffline(bool offline);
    bool Offline() const { return _offline; }

    const std::optional<ShowingAd>& Showing() const { return _showing; }
    // The overlay of the ad on show, or null.
    HouseAdsOverlay* Overlay() const { return _overlay.Get(); }
    // The player closed the ad before its end.
    void CloseShowing();

    const AdsSettings& Settings() const { return _settings; }

    // The application key is 48 lowercase hexadecimal characters.
    static bool ValidAppKey(std::string_view key);

private:
    friend class HouseAdsPlayer;
    void RunStep(HouseAdsStep step, std::uint64_t ticket);
    void PlayerGone();

    enum class InitState { NotRequested, Initialising, Initialised };
    struct Slot {
        bool requested = false;  // named at initialisation
        bool autoCache = true;
        bool loading = false;
        bool loaded = false;
        std::uint64_t loadTicket = 0;
    };

    Slot& SlotOf(AdType type) { return _slots[static_cast<std::size_t>(type)]; }
    const Slot& SlotOf(AdType type) const { return _slots[static_cast<std::size_t>(type)]; }
    bool Schedule(HouseAdsStep step, std::uint64_t ticket, double seconds);
    void ScheduleInitialising();
    void StartLoading(AdType type);
    void EndShowing(AdResult result);
    void DismissOverlay();
    void Note(const std::string& line) const;

    bool _offline;
    AdsSettings _settings;
    InitState _state = InitState::NotRequested;
    bool _initPending = false;
    std::uint64_t _initTicket = 0;
    std::array<Slot, 2> _slots;
    std::optional<ShowingAd> _showing;
    std::uint64_t _showTicket = 0;
    std::uint64_t _nextTicket = 1;
    WeakRef<HouseAdsPlayer> _player;
    WeakRef<HouseAdsOverlay> _overlay;
};

}  // namespace platform::ads
