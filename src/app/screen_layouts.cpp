// The two layout records: the same screens in portrait (1080×1920) and in
// landscape (1920×1080).

#include "app/screen_table.hpp"
#include "platform/runtime/runtime.hpp"

namespace sv::app {

const ScreenLayout& PortraitLayout() {
    static const ScreenLayout layout{};
    return layout;
}

const ScreenLayout& LandscapeLayout() {
    static const ScreenLayout layout{
        .canvas = {1920.0f, 1080.0f},
        .margin = 40.0f,
        .dialogWidth = 1040.0f,
        .dialogPadding = 44.0f,
        .dialogSpacing = 26.0f,
        .asideWidth = 760.0f,
        .buttonSize = {400.0f, 110.0f},
        .buttonSpacing = 28.0f,
        .iconSize = 60.0f,
        .titleSize = 52.0f,
        .bodySize = 36.0f,
        .captionSize = 34.0f,
        .asideGame = {.padding = 30.0f, .spacing = 14.0f, .captionSize = 26.0f, .barHeight = 540.0f,
                      .barWidth = 104.0f, .percentSize = 40.0f, .letterSize = 44.0f, .rowHeight = 50.0f,
                      .rowTextSize = 32.0f, .rowNumberWidth = 64.0f, .markerSize = 34.0f, .photoSize = 110.0f,
                      .nameSize = 40.0f, .bubbleTextSize = 30.0f, .bubblePadding = 18.0f, .bubbleRadius = 22.0f,
                      .bubbleSpacing = 8.0f, .groupSpacing = 22.0f, .bubbleInset = 100.0f},
        .questionSize = {1840.0f, 230.0f},
        .questionTextSize = 44.0f,
        .questionTextMinSize = 28.0f,
        .answerSize = {900.0f, 128.0f},
        .answerTextSize = 38.0f,
        .answerTextMinSize = 26.0f,
        .timerSize = 150.0f,
        .lifelineSize = {198.0f, 132.0f},
        .lifelineIconSize = 88.0f,
        .gameOverWidth = 1140.0f,
        .gameOverButtonSize = {540.0f, 92.0f},
        .prizeSize = 84.0f,
        .quoteSize = 34.0f,
        .walletSize = {330.0f, 88.0f},
        .dragSelect = {.columns = 5, .cell = {300.0f, 124.0f}, .spacing = 24.0f, .tokenSize = 116.0f, .sumSize = 38.0f},
        .startScreen = {.logoSize = {660.0f, 730.0f}, .logoPosition = {0.0f, 85.0f}, .lightSize = 1100.0f,
                        .spotlightSize = {760.0f, 1080.0f}, .roundButtonSize = 136.0f, .buttonCaptionSize = 28.0f,
                        .barSpacing = 150.0f,
                        .barOffset = 36.0f, .exitButtonSize = 100.0f, .newsTextSize = 30.0f,
                        .newsBulletSize = 30.0f, .newsSpacing = 14.0f},
    };
    return layout;
}

const ScreenLayout& CurrentLayout() {
    if (!platform::Runtime::HasCurrent()) return PortraitLayout();
    const auto orientation = platform::Runtime::Current().GetScreen().Orientation();
    return orientation == platform::ScreenOrientation::Portrait ? PortraitLayout() : LandscapeLayout();
}

}  // namespace sv::app
