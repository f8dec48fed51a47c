#pragma once
// The game's look on top of the UI kit: text styles, panels, the gold plate
// buttons and the dimming layer. Screens build with these and the kit, so
// every screen shares one look.

#include <string>

#include "platform/ui/ui_kit.hpp"
#include "ui/common/palette.hpp"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform

namespace sv::look {

namespace kit = platform::kit;

// Text styles.
kit::LabelStyle Title(float size = 56.0f);    // gold, bold, centred
kit::LabelStyle Heading(float size = 44.0f);  // gold, bold, left
kit::LabelStyle Body(float size = 36.0f);     // light, wrapped, centred
kit::LabelStyle Caption(float size = 28.0f);  // muted, smaller
kit::LabelStyle Money(float size = 40.0f);    // gold-light, bold, with the vantik sprite

// The plate button's look (navy plate with a gold rim, gold-light caption).
kit::ButtonStyle PlateStyle(float captionSize = 36.0f);
// A panel of the navy plate with a gold rim over the given placement.
platform::SceneObject& Panel(platform::SceneObject& parent, const std::string& name,
                             const kit::Placement& placement = kit::Fill());
// A full-height strip for a side dialog, with a gold rim on the side facing the screen.
platform::SceneObject& SidePanel(platform::SceneObject& parent, const std::string& name, bool rimOnRight);
// A flat navy panel with a gold rule along its top edge.
platform::SceneObject& RuledPanel(platform::SceneObject& parent, const std::string& name,
                                  const kit::Placement& placement = kit::Fill());
// A plate button, `size` big when a layout does not size it.
platform::Button& PlateButton(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                              platform::Vec2 size = {420.0f, 120.0f},
                              const kit::Placement& placement = kit::Centered({420.0f, 120.0f}));
// A gold button with a navy caption: the one action of an overlay.
platform::Button& GoldButton(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                             const kit::Placement& placement);
// The whole parent dimmed; it catches the pointer so nothing beneath is pressed.
platform::SceneObject& DimmingLayer(platform::SceneObject& parent, const std::string& name,
                                    platform::Color color = palette::Dim);

}  // namespace sv::look
