#pragma once
// What the game scene's first frame draws, worked out while the menu is up:
// the game view of the current orientation is built on its own (a copy
// outside the scene, so none of its parts wakes, subscribes or starts), its
// widgets and lifelines put in their places as a game's first question finds
// them, laid out on a canvas fitted to the stage and drawn into a recorder.
// What it gives are the sprites at exactly the raster sizes that frame asks
// for. (The other looks its pictures foresee are left for the screen itself
// to foresee once it shows: made ahead they would only take memory sooner.)

#include <array>
#include <string_view>
#include <vector>

#include "platform/render/renderer.hpp"

namespace platform {
class Canvas;
class SceneObject;
}  // namespace platform

namespace sv::app {

// The sprites a screen draws, as a frame's dry run names them.
using RehearsedArt = std::vector<platform::SpriteRequest>;

// Draws a tree outside the scene (`root` carries `canvas`, fitted and laid
// out) as the UI system draws a canvas: the same placements, looks of the
// controls and masks. Without `groupAlpha` every part is drawn at full
// opacity, whatever its canvas groups say (a dialog before its fade-in).
void DrawDetachedCanvas(platform::SceneObject& root, platform::Canvas& canvas, platform::Renderer& out,
                        bool groupAlpha = true);

// With these lifelines (type names) in the three sockets; `real` is the
// renderer the game will draw with (its stage, pixel density and sprite sizes).
RehearsedArt RehearseGameFirstFrame(platform::Renderer& real, const std::array<std::string_view, 3>& lifelines);

// Every lifeline's button rehearsed, whichever three the player picks: the
// first frame's art for any choice (a few icons more than one choice needs).
RehearsedArt RehearseGameFirstFrameForAnyLifelines(platform::Renderer& real);

// The game-over view as its template builds it (its panel, divider, quote
// mark and wallet): what its first showing draws in every ending, made
// during the game.
RehearsedArt RehearseGameOverView(platform::Renderer& real);

}  // namespace sv::app
