#pragma once
// Signals of menu navigation and purchases (menu scene).

#include <string>
#include <utility>

namespace sv {

// The carousel centred the cover with this index.
struct GameCoverFocusedSignal {
    const int GameCoverIndex;

    explicit GameCoverFocusedSignal(int gameCoverIndex) : GameCoverIndex(gameCoverIndex) {}
};

// The focused cover was tapped.
struct GameCoverClickedSignal {};

// A collection was chosen (owned, free or on trial).
struct GameThemeSelectedSignal {
    const int GameCoverIndex;
    const std::string GameCoverName;

    GameThemeSelectedSignal(int gameCoverIndex, std::string gameCoverName)
        : GameCoverIndex(gameCoverIndex), GameCoverName(std::move(gameCoverName)) {}
};

// The chosen collection was dropped (back to the carousel).
struct GameThemeDeselectedSignal {};

// Pay this many vantiks.
struct SpendMoneySignal {
    const int Value;

    explicit SpendMoneySignal(int value) : Value(value) {}
};

// Fewer than three lifelines are chosen.
struct LifelinesNeedToSelectSignal {};

// Three lifelines are chosen.
struct AllLifelinesSelectedSignal {};

struct ActivateDragSelectElementSignal {};

struct DeactivateDragSelectElementSignal {};

// The app version changed since the last start.
struct AppUpdatedSignal {};

// The sound switch was turned on (true) or off.
struct AudioSettingsChangedSignal {
    const bool Value;

    explicit AudioSettingsChangedSignal(bool value) : Value(value) {}
};

}  // namespace sv
