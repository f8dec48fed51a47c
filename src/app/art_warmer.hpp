#pragma once
// Makes a coming screen's art before it comes. Drawn with the scene's
// canvases (it draws nothing itself and takes no pointer), it foresees, on
// each frame while its screen is wanted, the sprites a rehearsal of that
// screen names at exactly the raster sizes it will ask for: the renderer makes
// them on its background thread, off every frame's path, keeps them while
// they are foreseen and across a scene change into the screen.
//
// The menu warms the game's first frame from the moment the lifeline screen
// shows (a player spends seconds there choosing lifelines and a difficulty);
// the game warms its game-over view while its end may be near (an answer
// being judged, the stop or sponsor dialog open: seconds before it shows).

#include <functional>
#include <optional>

#include "app/game_art_rehearsal.hpp"
#include "platform/render/rect.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {
class World;
}

namespace sv::app {

class ArtWarmer : public platform::Named<ArtWarmer, platform::Graphic> {
public:
    ArtWarmer() { raycastTarget = false; }

    // Whether the screen may come soon (asked each frame drawn).
    std::function<bool()> wanted;
    // What that screen draws, for the renderer's stage (made again when the stage changes).
    std::function<RehearsedArt(platform::Renderer&)> rehearse;
    // Rehearsed on this frame drawn (counting from 0) even if not wanted yet,
    // so that the rehearsal does not lengthen the frame its screen is first
    // wanted on (nothing: when first wanted).
    std::optional<int> rehearseOnFrame;

    void Draw(const platform::UiDrawContext& context) override;

private:
    int _framesDrawn = 0;
    std::optional<RehearsedArt> _art;
    platform::Rect _artViewport;
    float _artPixelsPerPoint = 0.0f;
    const void* _artLayout = nullptr;
};

// The menu's warmer of the game's first frame, on a canvas of its own.
ArtWarmer& BuildGameArtWarmer(platform::World& world);
// The game scene's warmer of its game-over view.
ArtWarmer& BuildGameOverArtWarmer(platform::World& world);

}  // namespace sv::app
