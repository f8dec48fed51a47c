#include "platform/ads/house_ads_overlay.hpp"

#include <cmath>

#include "platform/app/runtime.hpp"
#include "platform/render/palette.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace platform::ads {
namespace {

constexpr Color kShade{4, 10, 26, 245};
constexpr Color kMuted{190, 200, 225, 255};

Text& Label(SceneObject& parent, const std::string& name, const std::string& text, float size, float y, float height) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform& t = object.Transform();
    t.anchorMin = {0, 0.5f};
    t.anchorMax = {1, 0.5f};
    t.anchoredPosition = {0, y};
    t.sizeDelta = {-120, height};
    auto& label = object.AddComponent<Text>(text, size);
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    label.richText = false;
    return label;
}

}  // namespace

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
    return type == AdType::RewardedVideo ? "Закрыть без награды" : "Закрыть";
}

const std::string& HouseAdsOverlay::CountdownText() const {
    static const std::string none;
    const Text* text = _countdown.Get();
    return text ? text->text : none;
}

void HouseAdsOverlay::Build() {
    SceneObject& root = Object();
    root.Transform().Stretch();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingOrder = kSortingOrder;
    // The whole screen is the ad's: nothing of the game can be pressed through it.
    SceneObject& shade = root.CreateChild("Shade");
    shade.Transform().Stretch();
    shade.AddComponent<Image>().color = kShade;

    SceneObject& poster = root.CreateChild("Poster");
    RectTransform& p = poster.Transform();
    p.anchorMin = {0, 0.5f};
    p.anchorMax = {1, 0.5f};
    p.anchoredPosition = {0, 120};
    p.sizeDelta = {-80, 760};
    auto& plate = poster.AddComponent<Image>();
    plate.color = palette::Stage;
    plate.raycastTarget = false;

    const bool rewarded = _ad.type == AdType::RewardedVideo;
    Text& mark = Label(poster, "AdMark", _ad.testing ? "Тестовая реклама" : "Реклама", 30, 320, 60);
    mark.color = kMuted;
    Text& title = Label(poster, "AdTitle", "«Сорвел Вантор»", 72, 180, 120);
    title.fontStyle = FontStyle::Bold;
    title.color = palette::Gold;
    Label(poster, "AdLine",
          rewarded ? "Досмотрите ролик до конца, и награда ваша." : "Пятнадцать вопросов отделяют вас от миллиона.", 40,
          20, 160);
    Text& countdown = Label(poster, "AdCountdown", CountdownFor(_ad.playSeconds), 36, -180, 70);
    countdown.color = palette::GoldLight;
    _countdown = &countdown;

    SceneObject& close = root.CreateChild("CloseAdButton");
    RectTransform& c = close.Transform();
    c.anchorMin = {0.5f, 0};
    c.anchorMax = {0.5f, 0};
    c.pivot = {0.5f, 0};
    c.anchoredPosition = {0, 160};
    c.sizeDelta = {rewarded ? 640.0f : 420.0f, 130};
    close.AddComponent<Image>().color = palette::Gold;
    auto& button = close.AddComponent<Button>();
    button.BindKey(Key::Escape);  // the phone's back button, too
    button.onClick.AddListener([this] { CloseByPlayer(); }, Token(this));
    Text& caption = Label(close, "CloseAdButtonCaption", std::string(CloseCaption(_ad.type)), 40, 0, 130);
    caption.Object().Transform().Stretch();
    caption.fontStyle = FontStyle::Bold;
    caption.color = palette::Background;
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
