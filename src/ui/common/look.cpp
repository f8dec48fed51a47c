#include "ui/common/look.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace sv::look {

using namespace platform;

kit::LabelStyle Title(float size) {
    return {.size = size, .fontStyle = FontStyle::Bold, .color = palette::Gold, .align = TextAnchor::MiddleCenter};
}

kit::LabelStyle Heading(float size) {
    return {.size = size, .fontStyle = FontStyle::Bold, .color = palette::Gold, .align = TextAnchor::MiddleLeft};
}

kit::LabelStyle Body(float size) {
    return {.size = size, .color = palette::Text, .align = TextAnchor::MiddleCenter, .lineSpacing = 1.1f};
}

kit::LabelStyle Caption(float size) {
    return {.size = size, .color = palette::Muted, .align = TextAnchor::MiddleCenter};
}

kit::LabelStyle Money(float size) {
    return {.size = size, .fontStyle = FontStyle::Bold, .color = palette::GoldLight, .align = TextAnchor::MiddleRight,
            .wrap = false};
}

kit::ButtonStyle PlateStyle(float captionSize) {
    return {.background = {.sprite = Sprite("ui/button")},
            .pressedSprite = Sprite("ui/button_pressed"),
            .disabledSprite = Sprite("ui/button_disabled"),
            .caption = {.size = captionSize,
                        .fontStyle = FontStyle::Bold,
                        .color = palette::GoldLight,
                        .align = TextAnchor::MiddleCenter,
                        .autoSize = true,
                        .minSize = 22.0f},
            .captionMargins = {36, 36, 10, 10}};
}

SceneObject& Panel(SceneObject& parent, const std::string& name, const kit::Placement& placement) {
    SceneObject& panel = kit::Child(parent, name, placement);
    // The panel takes the pointer, so a tap on it never reaches what lies beneath.
    kit::MakePicture(panel, {.sprite = Sprite("ui/panel"), .raycastTarget = true});
    return panel;
}

SceneObject& RuledPanel(SceneObject& parent, const std::string& name, const kit::Placement& placement) {
    SceneObject& panel = kit::Child(parent, name, placement);
    kit::MakePicture(panel, {.color = palette::Stage, .raycastTarget = true});
    SceneObject& rule = kit::Child(panel, name + "Rule", kit::TopBand(0, 6));
    kit::IgnoreLayout(rule);
    kit::MakePicture(rule, {.color = palette::Gold});
    return panel;
}

Button& PlateButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 size,
                    const kit::Placement& placement) {
    Button& button = kit::TextButton(parent, name, caption, PlateStyle(), placement);
    kit::PreferSize(button.Object(), size.x, size.y);
    return button;
}

Button& GoldButton(SceneObject& parent, const std::string& name, const std::string& caption,
                   const kit::Placement& placement) {
    kit::ButtonStyle style{.background = {.color = palette::Gold},
                           .caption = {.size = 40.0f,
                                       .fontStyle = FontStyle::Bold,
                                       .color = palette::Background,
                                       .align = TextAnchor::MiddleCenter,
                                       .richText = false}};
    return kit::TextButton(parent, name, caption, style, placement);
}

SceneObject& DimmingLayer(SceneObject& parent, const std::string& name, Color color) {
    SceneObject& layer = kit::Child(parent, name, kit::Fill());
    kit::MakePicture(layer, {.color = color, .raycastTarget = true});
    return layer;
}

}  // namespace sv::look
