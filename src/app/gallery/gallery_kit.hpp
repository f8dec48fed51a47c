#pragma once
// The gallery's building blocks: a titled section panel, rows and columns,
// labels and buttons in the game's look. Every piece asks the page's
// vertical layout for its height, so sections stack without fixed offsets.

#include <string>

#include "ui/common/palette.hpp"
#include "ui/common/screen_layout.hpp"
#include "platform/ui/text_anchor.hpp"

namespace platform {
class SceneObject;
class Text;
class Button;
class Image;
}  // namespace platform

namespace sv::gallery {

// The width the page gives a section's content (canvas units).
inline constexpr float kContentWidth = 960.0f;

// A panel with a gold title and an optional note under it; returns the
// panel's body, a column that its rows go into.
platform::SceneObject& Section(platform::SceneObject& page, const std::string& name, const std::string& title,
                               const std::string& note = {});

// A row of children side by side, `height` tall, centred.
platform::SceneObject& Row(platform::SceneObject& parent, const std::string& name, float height,
                           float spacing = 24.0f);

// An empty box of a fixed size in a row or column.
platform::SceneObject& Box(platform::SceneObject& parent, const std::string& name, float width, float height);

// A label; with height < 0 it is as tall as its wrapped text.
platform::Text& Label(platform::SceneObject& parent, const std::string& name, const std::string& text,
                      float size = 34.0f, platform::TextAnchor alignment = platform::TextAnchor::MiddleLeft,
                      float width = -1.0f, float height = -1.0f);

// A gold plate button with a centred caption.
platform::Button& PlateButton(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                              float width = 300.0f, float height = 96.0f);

// The caption label of a PlateButton.
platform::Text& CaptionOf(platform::Button& button);

// The layout record of the window's shape: the sections showing the game's
// screens build them as the game would for that screen.
const ScreenLayout& WindowLayout();

// Sizes an object asks of the layout around it.
void PreferSize(platform::SceneObject& object, float width, float height);

}  // namespace sv::gallery
