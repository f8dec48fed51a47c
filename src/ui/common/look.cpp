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
    return {.size = size,
            .fontStyle = FontStyle::Bold,
            .color = palette::GoldLight,
            .align = TextAnchor::MiddleRight,
            .wrap = false};
}

kit::ButtonStyle PlateStyle(float captionSize) {
    // The plate's rounded ends (radius 40 of its 480×120) keep their shape at any width.
    return {.background = {.sprite = Sprite("ui/button"), .capWidth = 60.0f},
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

namespace {

constexpr float kCorner = 28.0f;  // the panel's corner radius
constexpr float kRim = 3.0f;      // its gold rim
constexpr float kSeam = 1.5f;     // the rims reach this far under the corners, so no seam shows where they meet
constexpr Color kRimColor{palette::Gold.r, palette::Gold.g, palette::Gold.b, 180};

// A decoration of a panel: drawn before its content, out of its layout.
void Part(SceneObject& panel, const std::string& name, const kit::Placement& placement,
          const kit::PictureStyle& style) {
    SceneObject& part = kit::Child(panel, name, placement);
    kit::IgnoreLayout(part);
    kit::MakePicture(part, style);
}

}  // namespace

SceneObject& Panel(SceneObject& parent, const std::string& name, const kit::Placement& placement) {
    SceneObject& panel = kit::Child(parent, name, placement);
    // The panel takes the pointer, so a tap on it never reaches what lies beneath.
    kit::MakePicture(panel, {.color = palette::Clear, .raycastTarget = true});
    // Built from flat parts and one small corner picture, so a panel of any size
    // costs no rasterising of a picture that big.
    const float r = kCorner;
    const kit::PictureStyle body{.color = palette::Stage};
    const kit::PictureStyle rim{.color = kRimColor};
    // The flat parts reach a seam's width into their neighbours: drawn at a
    // fractional scale, parts that only touched could leave a dark hairline.
    Part(panel, name + "Body", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, -2 * (r - kSeam)}}, body);
    Part(panel, name + "BodyTop",
         {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {-2 * (r - kSeam), r}}, body);
    Part(panel, name + "BodyBottom",
         {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {-2 * (r - kSeam), r}}, body);
    Part(panel, name + "RimTop", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {-2 * (r - kSeam), kRim}},
         rim);
    Part(panel, name + "RimBottom",
         {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {-2 * (r - kSeam), kRim}}, rim);
    Part(panel, name + "RimLeft",
         {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {kRim, -2 * (r - kSeam)}}, rim);
    Part(panel, name + "RimRight",
         {.anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .size = {kRim, -2 * (r - kSeam)}}, rim);
    // One corner picture (the top-left one) turned for the others about its middle.
    struct Corner {
        const char* name;
        Vec2 anchor;
        float turn;
    };
    for (const Corner& c : {Corner{"CornerTopLeft", {0, 1}, 0.0f}, Corner{"CornerTopRight", {1, 1}, -90.0f},
                            Corner{"CornerBottomRight", {1, 0}, 180.0f}, Corner{"CornerBottomLeft", {0, 0}, 90.0f}}) {
        const Vec2 inward{c.anchor.x > 0 ? -r / 2 : r / 2, c.anchor.y > 0 ? -r / 2 : r / 2};
        Part(panel, name + c.name, {.anchorMin = c.anchor, .anchorMax = c.anchor, .position = inward, .size = {r, r}},
             {.sprite = Sprite("ui/panel_corner")});
        panel.FindChild(name + c.name)->Transform().localRotation = c.turn;
    }
    return panel;
}

SceneObject& SidePanel(SceneObject& parent, const std::string& name, bool rimOnRight) {
    SceneObject& panel = kit::Child(parent, name, kit::Fill());
    kit::MakePicture(panel, {.color = palette::Stage, .raycastTarget = true});
    // A gold rim on the side that faces the screen.
    Part(panel, name + "Rim",
         {.anchorMin = {rimOnRight ? 1.0f : 0.0f, 0},
          .anchorMax = {rimOnRight ? 1.0f : 0.0f, 1},
          .pivot = {rimOnRight ? 1.0f : 0.0f, 0.5f},
          .size = {2 * kRim, 0}},
         {.color = palette::Gold});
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
