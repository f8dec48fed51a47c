#pragma once
// What the player sees while a house ad plays: our own poster over the whole
// game, how long it still runs, and a button to close it. Closing a rewarded
// video before its end earns nothing, and the button says so.
//
// The house ads SDK opens it when an ad starts and removes it when the ad
// ends; it lives beside the ads' clock, so a scene change does not cut it off.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/ads_sdk.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/overlay_look.hpp"
#include "platform/ui/text.hpp"

namespace platform {
class SceneObject;
}  // namespace platform

namespace platform::ads {

// What the poster says and how it looks; the game gives its own.
struct HouseAdsPresentation {
    OverlayLook look{};
    std::string mark = "Реклама";
    std::string testingMark = "Тестовая реклама";
    std::string title;             // the advertised product's name
    std::string interstitialLine;  // the poster's line for an interstitial
    std::string rewardedLine = "Досмотрите ролик до конца, и награда ваша.";
    std::string close = "Закрыть";
    std::string closeWithoutReward = "Закрыть без награды";
};

class HouseAdsOverlay final : public Named<HouseAdsOverlay, Component> {
public:
    static constexpr const char* kObjectName = "HouseAdOverlay";
    static constexpr int kSortingOrder = 2000;  // above the game and its own overlays

    struct Ad {
        AdType type;
        double playSeconds;
        std::int64_t startedMicros;  // game time
        bool testing;
    };

    // Builds the overlay under parent; onClose runs when the player closes it.
    static HouseAdsOverlay& Open(SceneObject& parent, Ad ad, std::function<void()> onClose);

    // Removes it; the close action is dropped first, so nothing runs after.
    void Dismiss();

    // "Осталось 3 с" while the ad plays.
    const std::string& CountdownText() const;
    static std::string CountdownFor(double secondsLeft);
    // The close button's caption for an ad of this type.
    static std::string_view CloseCaption(AdType type);

    // The look and wording of every overlay opened from now on.
    static void SetPresentation(HouseAdsPresentation presentation);
    static const HouseAdsPresentation& Presentation();

protected:
    void Update() override;

private:
    void Build();
    void Refresh();
    void CloseByPlayer();

    Ad _ad{AdType::Interstitial, 0.0, 0, false};
    std::function<void()> _onClose;
    WeakRef<Text> _countdown;
};

}  // namespace platform::ads
