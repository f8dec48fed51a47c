#include "ui/game/rounded_plate.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/ui_kit.hpp"

namespace sv {

namespace kit = platform::kit;

platform::SceneObject& RoundedPlate(platform::SceneObject& parent, const std::string& name, platform::Color color,
                                    float radius) {
    platform::SceneObject& plate = kit::Child(parent, name, kit::Fill());
    kit::IgnoreLayout(plate);
    plate.SetAsFirstSibling();  // drawn first, beneath the content
    const float d = radius * 2.0f;
    // The bands: one spans the width between the top and bottom corners, one
    // the height between the left and right corners.
    kit::Picture(plate, "Across", {.color = color}, kit::FillWith({0, 0, radius, radius}));
    kit::Picture(plate, "Down", {.color = color}, kit::FillWith({radius, radius, 0, 0}));
    const platform::Sprite disc("game/chat_corner");
    const struct {
        const char* name;
        platform::Vec2 anchor;
    } corners[] = {{"TopLeft", {0, 1}}, {"TopRight", {1, 1}}, {"BottomLeft", {0, 0}}, {"BottomRight", {1, 0}}};
    for (const auto& corner : corners) {
        kit::Picture(plate, corner.name, {.sprite = disc, .color = color}, kit::At(corner.anchor, {d, d}));
    }
    return plate;
}

}  // namespace sv
