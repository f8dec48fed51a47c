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
        .gameOverFaceHeight = 840.0f,
        .gameOverButtonSize = {540.0f, 92.0f},
        .prizeSize = 84.0f,
        .quoteSize = 34.0f,
        .walletSize = {330.0f, 88.0f},
        .dragSelect = {.columns = 5, .cell = {300.0f, 124.0f}, .spacing = 24.0f, .tokenSize = 116.0f, .sumSize = 38.0f},
        .selectLifelines = {.backButtonSize = {240.0f, 100.0f}, .chosenTop = 158.0f, .chosenPanel = {900.0f, 266.0f},
                            .chosenSpacing = 48.0f, .chosenScale = 1.0f, .chosenX = 0.0f, .wheelSize = 290.0f,
                            .wheelX = -610.0f, .numberSize = 64.0f, .hintTop = 440.0f,
                            .hintSize = 32.0f, .homeTop = 532.0f, .homeColumns = 5, .homeSpacing = {44.0f, 100.0f},
                            .nameSize = 26.0f, .difficultyTop = 776.0f, .noteSize = 24.0f},
        .selectGame = {.carouselMin = {0.0f, 0.36f}, .carouselMax = {1.0f, 1.0f}, .wheelMin = {0.0f, 0.0f},
                       .wheelMax = {1.0f, 0.36f}, .coverSize = {340.0f, 440.0f}, .panelStep = 500.0f, .sink = 24.0f,
                       .coverTitleSize = 46.0f, .coverTextSize = 26.0f, .wheelSize = 220.0f, .miniatureSize = 165.0f,
                       .tryButtonSize = {300.0f, 92.0f}, .buyButtonSize = {330.0f, 92.0f}, .infoButtonSize = {124.0f, 92.0f},
                       .socketSize = 124.0f, .arrowSize = {64.0f, 96.0f}, .backButtonSize = {220.0f, 88.0f}},
        .gameView = {.background = "game/gameview_background_landscape",
                     .questionPlateMiddle = "game/question_plate_middle_landscape",
                     .exitButton = {{0.0f, 1.0f}, {40.0f, -36.0f}, {110.0f, 110.0f}},
                     .progressButton = {{1.0f, 1.0f}, {-40.0f, -36.0f}, {110.0f, 110.0f}},
                     .stopButton = {{1.0f, 1.0f}, {-174.0f, -36.0f}, {460.0f, 110.0f}},
                     .buttonIconSize = 62.0f,
                     .lifelines = {{0.0f, 1.0f}, {190.0f, -26.0f}, {642.0f, 132.0f}},
                     .lifelineSpacing = 24.0f,
                     .timer = {{0.5f, 1.0f}, {0.0f, -18.0f}, {150.0f, 150.0f}},
                     .gameElements = {{0.5f, 0.0f}, {0.0f, 36.0f}, {1840.0f, 850.0f}},
                     .elementsSpacing = 36.0f,
                     .answerColumns = 2,
                     .answerSpacing = {40.0f, 24.0f},
                     .fireproofTitleSize = 46.0f,
                     .fireproofHintSize = 32.0f},
        .startScreen = {.logoSize = {660.0f, 730.0f}, .logoPosition = {0.0f, 85.0f}, .lightSize = 1100.0f,
                        .spotlightSize = {760.0f, 1080.0f}, .roundButtonSize = 136.0f, .buttonCaptionSize = 28.0f,
                        .barSpacing = 150.0f,
                        .barOffset = 36.0f, .exitButtonSize = 100.0f, .newsTextSize = 30.0f,
                        .newsBulletSize = 30.0f, .newsSpacing = 14.0f},
        .settings = {.portraitSize = 96.0f, .nameSize = 36.0f, .rowHeight = 76.0f, .labelSize = 32.0f,
                     .switchSize = {136.0f, 68.0f}, .tooltipHeight = 70.0f, .tooltipSize = 26.0f,
                     .filmHeight = 440.0f, .stepSize = 28.0f, .progressHeight = 20.0f},
    };
    return layout;
}

const ScreenLayout& CurrentLayout() {
    if (!platform::Runtime::HasCurrent()) return PortraitLayout();
    const auto orientation = platform::Runtime::Current().GetScreen().Orientation();
    return orientation == platform::ScreenOrientation::Portrait ? PortraitLayout() : LandscapeLayout();
}

}  // namespace sv::app
