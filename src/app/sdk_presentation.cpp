#include "app/sdk_presentation.hpp"

#include "platform/ads/house_ads_overlay.hpp"
#include "platform/gameservices/local_services_screen.hpp"
#include "ui/common/money_format.hpp"
#include "ui/common/palette.hpp"

namespace sv::app {

namespace {

platform::OverlayLook GameOverlayLook(platform::Color shade) {
    return {.shade = shade,
            .panel = palette::Stage,
            .line = palette::Line,
            .accent = palette::Gold,
            .accentLight = palette::GoldLight,
            .text = palette::Text,
            .muted = palette::Muted,
            .onAccent = palette::Background};
}

}  // namespace

void InstallSdkPresentation() {
    platform::ads::HouseAdsPresentation ads;
    ads.look = GameOverlayLook(palette::Shade);
    ads.title = "«Сорвел Вантор»";
    ads.interstitialLine = "Пятнадцать вопросов отделяют вас от миллиона.";
    platform::ads::HouseAdsOverlay::SetPresentation(std::move(ads));

    platform::gameservices::LocalServicesScreen::SetPresentation(
        {.look = GameOverlayLook(palette::Dim), .formatNumber = [](long long n) { return GroupDigits(n); }});
}

}  // namespace sv::app
