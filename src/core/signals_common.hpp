#pragma once
// Signals used in both scenes.

#include <cstdint>
#include <string>
#include <utility>

namespace sv {

class ILoader;
enum class AdRewards : std::int32_t;  // services/ad_rewards.hpp

// The drag selector settled on an option: in the menu the difficulty name, in
// the game the chosen fireproof rung as decimal text.
struct OptionSelectedSignal {
    std::string Value;

    explicit OptionSelectedSignal(std::string value) : Value(std::move(value)) {}
};

// Credit this many vantiks.
struct AddMoneySignal {
    const int Value;

    explicit AddMoneySignal(int value) : Value(value) {}
};

// The wallet's new balance.
struct MoneyChangedSignal {
    const int Money;

    explicit MoneyChangedSignal(int money) : Money(money) {}
};

// This loader finished loading. The loader belongs to the scene, not to the signal.
struct DataLoadedSignal {
    ILoader* const Loader;

    explicit DataLoadedSignal(ILoader* loader) : Loader(loader) {}
};

// Loaded share of all loaders, above 0 up to 1.
struct LoadProgressChangedSignal {
    const float Progress;

    explicit LoadProgressChangedSignal(float progress) : Progress(progress) {}
};

// Every loader reported.
struct AllDataLoadedSignal {};

// The ads SDK finished initialising.
struct AdsInitializedSignal {};

struct RewardedVideoLoadedSignal {};

// A rewarded video for collection trial games was watched to the end.
struct RewardTryingAttemptsSignal {};

// A rewarded video for the sponsor was watched to the end.
struct RewardSponsorHelpSignal {};

struct InterstitialClosedSignal {};

// A rewarded video asked for this reward could not be shown, or the player
// closed it before its end: nothing is granted, and whoever waits for the
// reward has to go on without it.
struct RewardedVideoFailedSignal {
    const AdRewards Reward;

    explicit RewardedVideoFailedSignal(AdRewards reward) : Reward(reward) {}
};

// Kept for the screens and ads code; never raised in play.
struct UIInitializedSignal {};

struct RewardedVideoAdFinishedSignal {};

struct DebugLogSignal {
    const std::string DebugMessage;

    explicit DebugLogSignal(std::string debugMessage) : DebugMessage(std::move(debugMessage)) {}
};

}  // namespace sv
