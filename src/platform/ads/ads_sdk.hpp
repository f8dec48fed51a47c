#pragma once
// The ads SDK the game talks to: interstitials and rewarded videos, the
// queries a caller asks before showing one, and the events that follow.
//
// Everything runs on the main thread. Events are raised from inside the SDK's
// own calls or from its timed steps between frames; a Show that cannot start
// reports FailedToShow before it returns.
//
// A rewarded video ends with exactly one Finished event: Completed when it was
// watched to the end (the only case that earns a reward), ClosedEarly when the
// player closed it before its end, FailedToShow when it never started. A shown
// ad then raises Closed.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.hpp"

namespace platform::ads {

enum class AdType { Interstitial, RewardedVideo };

enum class AdResult { Completed, ClosedEarly, FailedToShow };

enum class LogLevel { None, Error, Verbose };

// The switches a game sets once, before the first initialisation.
struct AdsSettings {
    LogLevel logLevel = LogLevel::Error;
    bool testing = false;                // the SDK's test mode
    bool useSafeArea = true;             // keep ads clear of notches and rounded corners
    bool locationTracking = false;
    bool muteVideosIfCallsMuted = true;  // a phone set to silent plays videos muted
    bool childDirected = false;          // the audience is not child-directed
};

// The placement every show of this game uses.
inline constexpr std::string_view kDefaultPlacement = "default";

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    // Starts initialising for the given ad types with the game's application
    // key. Initialised is raised once the SDK is ready; a second call while
    // initialising or initialised changes nothing.
    virtual void Initialise(std::string appKey, std::vector<AdType> types, AdsSettings settings) = 0;

    virtual bool IsInitialised(AdType type) const = 0;
    virtual bool IsLoaded(AdType type) const = 0;
    // Whether an ad of this type may be shown now in the placement.
    virtual bool CanShow(AdType type, std::string_view placement) const = 0;
    // A precache ad is a cheap stand-in loaded ahead of the real one.
    virtual bool IsPrecache(AdType type) const = 0;
    // With automatic caching the SDK loads the next ad by itself.
    virtual bool IsAutoCache(AdType type) const = 0;
    virtual void SetAutoCache(AdType type, bool autoCache) = 0;
    // Asks for an ad to be loaded (needed only without automatic caching).
    virtual void Cache(AdType type) = 0;
    // Starts showing the loaded ad; false (with FailedToShow) when it cannot.
    virtual bool Show(AdType type, std::string_view placement) = 0;

    // Events. Listeners are added with an identity token and removed by it.
    Event<> Initialised;
    Event<AdType> Loaded;
    Event<AdType> Shown;
    Event<AdType, AdResult> Finished;
    Event<AdType> Closed;
};

}  // namespace platform::ads
