#pragma once
// The local game services' own screens: the player's achievements and the
// leaderboard, drawn over the game like a console's overlay.
//
// The screen is built from plain content (a heading, a note and lines), so
// what it says can be checked without drawing it. It dims and blocks the game
// beneath it until the player presses "Закрыть" (or Escape, the phone's back
// button); opening another screen
// replaces the one on show. It belongs to the scene it was opened in.
//
//   LocalServicesScreen::Open(world, sdk.AchievementsScreen());

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/overlay_look.hpp"

namespace platform {
class World;
class Text;
}  // namespace platform

namespace platform::gameservices {

struct ScreenLine {
    std::string title;
    std::string detail;  // may be empty
    std::string state;   // "Получено", "3 из 10", a score ...
    bool done = false;   // drawn in gold
    bool operator==(const ScreenLine&) const = default;
};

struct ScreenContent {
    std::string heading;
    std::string note;
    std::vector<ScreenLine> lines;
    std::string emptyText;  // shown instead of the lines when there are none
};

// How the screens look and write numbers; the game gives its own.
struct ServicesScreenPresentation {
    OverlayLook look{};
    std::function<std::string(long long)> formatNumber = [](long long n) { return std::to_string(n); };
};

class LocalServicesScreen final : public Named<LocalServicesScreen, Component> {
public:
    static constexpr const char* kObjectName = "GameServicesScreen";
    static constexpr int kSortingOrder = 1000;  // above every canvas of the game
    static constexpr std::string_view kCloseCaption = "Закрыть";

    // Builds the screen in the current scene, closing one already on show.
    static LocalServicesScreen& Open(World& world, ScreenContent content);
    // The screen on show, or null.
    static LocalServicesScreen* Find(World& world);

    // The look and number format of every screen built from now on.
    static void SetPresentation(ServicesScreenPresentation presentation);
    static const ServicesScreenPresentation& Presentation();
    // A number as the screens write it (steps, scores).
    static std::string Number(long long value);

    const ScreenContent& Content() const { return _content; }
    bool Closing() const { return _closing; }
    // The player closed it: the overlay goes at the end of the frame.
    void Close();

private:
    void Build();

    ScreenContent _content;
    bool _closing = false;
};

}  // namespace platform::gameservices
