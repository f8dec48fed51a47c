#pragma once
// The gallery's own sections, each added under the scrolling page in turn.

namespace platform {
class SceneObject;
}

namespace sv::gallery {

// Buttons (normal, disabled, key-bound), a switch, a slider and the canvas
// groups' opacity, interactable flag and input blocking.
void BuildControlsSection(platform::SceneObject& page);
// Rows and columns with padding and spacing, and content-size fitting.
void BuildLayoutSection(platform::SceneObject& page);
// PT Sans: sizes and weights, alignment, wrapping, auto-fit and rich text.
void BuildTextSection(platform::SceneObject& page);
// Sprites from SVG and PNG with opacity, tint, rotation and scale, and the
// magenta box a missing picture is drawn as.
void BuildPicturesSection(platform::SceneObject& page);

}  // namespace sv::gallery
