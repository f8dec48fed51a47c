#pragma once
// The numbers a screen is built with, one record per orientation: portrait
// and landscape differ by these values, never by code. Canvas units.

#include "platform/geometry/vec2.hpp"

namespace sv {

// The game screen's side dialogs: the audience vote, the friend chat and the
// ladder of sums.
struct AsideGameDialogsLayout {
    float padding = 48.0f;  // inside the strip, on every side
    float spacing = 24.0f;
    float captionSize = 30.0f;
    // The audience vote: four bars side by side.
    float barHeight = 1000.0f;
    float barWidth = 120.0f;
    float percentSize = 46.0f;
    float letterSize = 52.0f;
    // The ladder: 15 rows.
    float rowHeight = 88.0f;
    float rowTextSize = 40.0f;
    float rowNumberWidth = 80.0f;
    float markerSize = 44.0f;
    // The chat.
    float photoSize = 150.0f;
    float nameSize = 46.0f;
    float bubbleTextSize = 34.0f;
    float bubblePadding = 22.0f;
    float bubbleRadius = 26.0f;
    float bubbleSpacing = 10.0f;
    float groupSpacing = 30.0f;
    float bubbleInset = 110.0f;  // the side a bubble leaves free
};

// The drag selectors: the fireproof sum's targets in a grid whose middle
// cell is the token's resting place, the difficulty's two beside the token.
struct DragSelectLayout {
    int columns = 3;  // an odd number: the token rests in the middle column
    platform::Vec2 cell{300.0f, 140.0f};
    float spacing = 24.0f;
    float tokenSize = 132.0f;
    float sumSize = 40.0f;
};

// The menu's choice of lifelines and difficulty: the three chosen sockets on
// a panel under the title with the collection's wheel beside it, a line
// saying what to do next, the five home sockets in rows, and the difficulty
// selector with a note under each target.
// Offsets are from the top of the screen to a block's top edge.
struct SelectLifelinesLayout {
    platform::Vec2 backButtonSize{250.0f, 110.0f};
    float chosenTop = 250.0f;
    platform::Vec2 chosenPanel{624.0f, 380.0f};
    float chosenSpacing = 18.0f;  // between the chosen sockets
    float chosenScale = 0.8f;     // a lifeline in a chosen socket, to its size at home
    float chosenX = 180.0f;       // the chosen panel's middle, right of the screen's middle
    float wheelSize = 340.0f;     // the collection's wheel left of the panel, level with its top
    float wheelX = -322.0f;       // the wheel's middle, from the screen's middle
    float numberSize = 72.0f;     // the number an empty chosen socket shows
    float hintTop = 690.0f;
    float hintSize = 36.0f;
    float homeTop = 820.0f;
    int homeColumns = 3;
    platform::Vec2 homeSpacing{64.0f, 130.0f};  // between home sockets; the row gap holds their names
    float nameSize = 30.0f;
    float difficultyTop = 1420.0f;
    float noteSize = 28.0f;
};

// The collection selection: the carousel of covers and the wheel with its
// buttons, each in a region of the screen given by anchors (fractions of the
// canvas, from the lower left).
struct SelectGameLayout {
    platform::Vec2 carouselMin{0.0f, 0.38f};
    platform::Vec2 carouselMax{1.0f, 0.93f};
    platform::Vec2 wheelMin{0.0f, 0.0f};
    platform::Vec2 wheelMax{1.0f, 0.42f};
    platform::Vec2 coverSize{600.0f, 780.0f};
    float panelStep = 660.0f;  // between the covers' centres
    float sink = 70.0f;        // how much lower a cover one panel off the centre sits
    float backdropDrift = 14.0f;  // how far the backdrop moves against the carousel, per cover
    float backdropReach = 28.0f;  // the most it moves either way (it is this much wider each side)
    float coverTitleSize = 64.0f;
    float coverTextSize = 34.0f;
    float wheelSize = 400.0f;
    float miniatureSize = 300.0f;
    platform::Vec2 tryButtonSize{420.0f, 116.0f};
    platform::Vec2 buyButtonSize{360.0f, 116.0f};
    platform::Vec2 infoButtonSize{150.0f, 116.0f};
    float socketSize = 140.0f;
    platform::Vec2 arrowSize{72.0f, 108.0f};
    platform::Vec2 backButtonSize{240.0f, 96.0f};
};

// A block pinned at one point of the screen: its anchor (which is its pivot
// too), its offset from there and its size.
struct ScreenArea {
    platform::Vec2 anchor{0.5f, 0.5f};
    platform::Vec2 position{0.0f, 0.0f};
    platform::Vec2 size{100.0f, 100.0f};
};

// The game screen: where its blocks sit. The question and the answers (or,
// while a risky game's fireproof sum is chosen, the selector and its heading)
// stand in one column centred in `gameElements`; the answers fill
// `answerColumns` columns, row by row.
struct GameViewLayout {
    const char* background = "game/gameview_background";
    // The question plate's band, in about the proportions it shows in (it is rasterised to cover its place).
    const char* questionPlateMiddle = "game/question_plate_middle";
    ScreenArea exitButton{{0.0f, 1.0f}, {48.0f, -48.0f}, {120.0f, 120.0f}};
    ScreenArea progressButton{{1.0f, 1.0f}, {-48.0f, -48.0f}, {120.0f, 120.0f}};
    ScreenArea stopButton{{0.5f, 1.0f}, {0.0f, -48.0f}, {500.0f, 120.0f}};
    float buttonIconSize = 68.0f;
    ScreenArea lifelines{{0.5f, 1.0f}, {0.0f, -214.0f}, {720.0f, 144.0f}};
    float lifelineSpacing = 36.0f;
    ScreenArea timer{{0.5f, 1.0f}, {0.0f, -500.0f}, {160.0f, 160.0f}};
    ScreenArea gameElements{{0.5f, 0.0f}, {0.0f, 56.0f}, {984.0f, 1110.0f}};
    float elementsSpacing = 56.0f;
    int answerColumns = 1;
    platform::Vec2 answerSpacing{28.0f, 26.0f};
    // The heading over the fireproof-sum selector.
    float fireproofTitleSize = 52.0f;
    float fireproofHintSize = 34.0f;
};

// The menu's start screen: the logo in the middle with its light behind it,
// the round buttons along the bottom, the way out in the top left corner;
// and the what's-new note's list.
struct StartScreenLayout {
    // The logo as it shows (it is laid out larger and drawn at its rest
    // scale), its centre from the screen's.
    platform::Vec2 logoSize{900.0f, 1040.0f};
    platform::Vec2 logoPosition{0.0f, 110.0f};
    // Shares of the logo's height: the emblem from the top down, the lower
    // edge of the ribbon with the name (above the logo's), the play plate at
    // the bottom. The ribbon is as wide as the logo.
    float logoEmblemShare = 0.78f;
    float logoRibbonBottom = 0.2f;
    float logoPlayShare = 0.13f;
    float lightSize = 1500.0f;          // the glow behind the logo
    platform::Vec2 spotlightSize{460.0f, 1100.0f};  // a lamp's beam from a top corner
    float roundButtonSize = 140.0f;  // four with their captions across a portrait screen
    float buttonCaptionSize = 32.0f;
    float barSpacing = 10.0f;
    float barOffset = 110.0f;  // from the bottom
    float exitButtonSize = 112.0f;
    float newsTextSize = 34.0f;
    float newsBulletSize = 34.0f;
    float newsSpacing = 22.0f;
};

// The settings side dialog (its profile block and switch rows) and the
// tutorials (the film's largest height, the steps' text, the progress bar).
struct SettingsLayout {
    float portraitSize = 180.0f;
    float nameSize = 50.0f;
    float rowHeight = 140.0f;
    float labelSize = 40.0f;
    platform::Vec2 switchSize{184.0f, 92.0f};
    float tooltipHeight = 108.0f;
    float tooltipSize = 30.0f;
    float filmHeight = 760.0f;
    float stepSize = 34.0f;
    float progressHeight = 26.0f;
};

struct ScreenLayout {
    platform::Vec2 canvas{1080.0f, 1920.0f};  // the reference resolution
    float margin = 48.0f;                     // from the screen's edges
    // A centred dialog's panel.
    float dialogWidth = 920.0f;
    float dialogPadding = 48.0f;
    float dialogSpacing = 32.0f;
    // A side dialog's strip (full height).
    float asideWidth = 820.0f;
    // Buttons.
    platform::Vec2 buttonSize{400.0f, 120.0f};
    float buttonSpacing = 28.0f;
    float iconSize = 64.0f;
    // Text sizes.
    float titleSize = 56.0f;
    float bodySize = 38.0f;
    float captionSize = 36.0f;
    AsideGameDialogsLayout asideGame{};
    // The game screen's widgets: the question plate, one answer plate and the
    // timer; their texts shrink between the two sizes to fit.
    platform::Vec2 questionSize{984.0f, 330.0f};
    float questionTextSize = 46.0f;
    float questionTextMinSize = 28.0f;
    platform::Vec2 answerSize{984.0f, 136.0f};
    float answerTextSize = 40.0f;
    float answerTextMinSize = 26.0f;
    float timerSize = 160.0f;
    // A lifeline button and the icon on it.
    platform::Vec2 lifelineSize{216.0f, 144.0f};
    float lifelineIconSize = 96.0f;
    // The game-over view: its panel's width (the height follows the content),
    // its buttons, the prize and quote text, the wallet plate in the corner.
    float gameOverWidth = 960.0f;
    float gameOverFaceHeight = 1050.0f;  // the panel's picture is made this tall and scaled to the panel
    platform::Vec2 gameOverButtonSize{620.0f, 120.0f};
    float prizeSize = 112.0f;
    float quoteSize = 40.0f;
    platform::Vec2 walletSize{360.0f, 96.0f};
    DragSelectLayout dragSelect{};
    SelectLifelinesLayout selectLifelines{};
    SelectGameLayout selectGame{};
    GameViewLayout gameView{};
    StartScreenLayout startScreen{};
    SettingsLayout settings{};
};

}  // namespace sv
