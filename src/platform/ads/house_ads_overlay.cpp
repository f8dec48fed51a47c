#include "platform/ads/house_ads_overlay.hpp"

#include <cmath>

#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_kit.hpp"

namespace platform::ads {
namespace {

HouseAdsPresentation& PresentationSlot() {
    static HouseAdsPresentation presentation;
    return presentation;
}

// A line of the poster, `height` tall, its middle `y` above the poster's middle.
Text& PosterLine(SceneObject& poster, const std::string& name, const std::string& text, kit::LabelStyle style, float y,
                 float height) {
    style.align = TextAnchor::MiddleCenter;
    style.richText = false;
    return kit::Label(poster, name, text, style,
                      {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .position = {0, y}, .size = {-120, height}});
}

}  // namespace

void HouseAdsOverlay::SetPresentation(HouseAdsPresentation presentation) {
    PresentationSlot() = std::move(presentation);
}

const HouseAdsPresentation& HouseAdsOverlay::Presentation() {
    return PresentationSlot();
}

HouseAdsOverlay& HouseAdsOverlay::Open(SceneObject& parent, Ad ad, std::function<void()> onClose) {
    SceneObject& object = parent.CreateChild(kObjectName);
    auto& overlay = object.AddComponent<HouseAdsOverlay>();
    overlay._ad = ad;
    overlay._onClose = std::move(onClose);
    overlay.Build();
    return overlay;
}

std::string HouseAdsOverlay::CountdownFor(double secondsLeft) {
    const long whole = secondsLeft > 0 ? static_cast<long>(std::ceil(secondsLeft - 1e-9)) : 0;
    return "Осталось " + std::to_string(whole) + " с";
}

std::string_view HouseAdsOverlay::CloseCaption(AdType type) {
    const HouseAdsPresentation& p = Presentation();
    return type == AdType::RewardedVideo ? p.closeWithoutReward : p.close;
}

const std::string& HouseAdsOverlay::CountdownText() const {
    static const std::string none;
    const Text* text = _countdown.Get();
    return text ? text->text : none;
}

void HouseAdsOverlay::Build() {
    const HouseAdsPresentation& p = Presentation();
    const OverlayLook& look = p.look;
    SceneObject& root = Object();
    root.Transform().Stretch();
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    // The whole screen is the ad's: nothing of the game can be pressed through it.
    kit::Picture(root, "Shade", {.color = look.shade, .raycastTarget = true});

    SceneObject& poster = kit::Child(
        root, "Poster", {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .position = {0, 120}, .size = {-80, 760}});
    kit::MakePicture(poster, {.color = look.panel});

    const bool rewarded = _ad.type == AdType::RewardedVideo;
    PosterLine(poster, "AdMark", _ad.testing ? p.testingMark : p.mark, {.size = 30, .color = look.muted}, 320, 60);
    PosterLine(poster, "AdTitle", p.title, {.size = 72, .fontStyle = FontStyle::Bold, .color = look.accent}, 180, 120);
    PosterLine(poster, "AdLine", rewarded ? p.rewardedLine : p.interstitialLine, {.size = 40, .color = look.text}, 20,
               160);
    _countdown = &PosterLine(poster, "AdCountdown", CountdownFor(_ad.playSeconds),
                             {.size = 36, .color = look.accentLight}, -180, 70);

    kit::ButtonStyle close;  // built step by step: GCC 12 raises a false alarm on the aggregate
    close.background.color = look.accent;
    close.caption = {.size = 40,
                     .fontStyle = FontStyle::Bold,
                     .color = look.onAccent,
                     .align = TextAnchor::MiddleCenter,
                     .richText = false};
    close.keys = {Key::Escape};  // the phone's back button, too
    Button& button = kit::TextButton(root, "CloseAdButton", std::string(CloseCaption(_ad.type)), close,
                                     kit::At({0.5f, 0}, {rewarded ? 640.0f : 420.0f, 130}, {0, 160}));
    button.onClick.AddListener([this] { CloseByPlayer(); }, Token(this));
    Refresh();
}

void HouseAdsOverlay::Update() {
    Refresh();
}

void HouseAdsOverlay::Refresh() {
    Text* text = _countdown.Get();
    if (!text || !Runtime::HasCurrent()) return;
    const double elapsed = static_cast<double>(Runtime::Current().NowMicros() - _ad.startedMicros) / 1e6;
    std::string now = CountdownFor(_ad.playSeconds - elapsed);
    if (now != text->text) text->text = std::move(now);
}

void HouseAdsOverlay::CloseByPlayer() {
    // The action may end the ad, which dismisses this overlay: take it first.
    std::function<void()> close = std::move(_onClose);
    _onClose = nullptr;
    if (close) close();
}

void HouseAdsOverlay::Dismiss() {
    _onClose = nullptr;
    SceneObject::Destroy(Object());
}

}  // namespace platform::ads
