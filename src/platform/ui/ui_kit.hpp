#pragma once
// Short builders for UI subtrees: a child placed by anchors, rows and
// columns, labels, pictures and buttons. They have no look of their own;
// every look comes in a style whose fields all have defaults, so a caller
// names only what differs:
//
//   auto& title = kit::Label(panel, "Title", "Настройки", {.size = 56, .color = gold});
//   kit::Place(title.Object(), kit::TopBand(40, 120, 60));
//   auto& ok = kit::TextButton(buttons, "OkButton", "Понятно", plateStyle);
//
// Object names are the caller's: the automation finds objects by them.

#include <string>
#include <type_traits>
#include <vector>

#include "platform/geometry/vec2.hpp"
#include "platform/input/input_event.hpp"
#include "platform/render/color.hpp"
#include "platform/render/text_raster.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text_anchor.hpp"

namespace platform {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace platform

namespace platform::kit {

// Where a child sits in its parent: anchors, pivot, offset and size as in
// RectTransform (sizeDelta: the size beyond what the anchors span).
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

// The whole parent, less a margin on every side.
Placement Fill(float margin = 0.0f);
// The whole parent, less these margins.
Placement FillWith(const Padding& margins);
// A band across the top (or bottom) of the parent: `offset` from that edge,
// `height` tall, `side` margins left and right.
Placement TopBand(float offset, float height, float side = 0.0f);
Placement BottomBand(float offset, float height, float side = 0.0f);
// A fixed size pinned at one point of the parent (its pivot there too).
Placement At(Vec2 anchor, Vec2 size, Vec2 position = {});
// A fixed size in the middle of the parent.
Placement Centered(Vec2 size, Vec2 position = {});

void Place(SceneObject& object, const Placement& placement);
// A new child placed as asked.
SceneObject& Child(SceneObject& parent, const std::string& name, const Placement& placement = Fill());

// What a layout group around an object gives it (-1: no wish).
void PreferSize(SceneObject& object, float width, float height);
// Takes an object out of its parent's layout group (a decoration on top).
void IgnoreLayout(SceneObject& object);

struct StackStyle {
    float spacing = 0.0f;
    Padding padding{};
    TextAnchor align = TextAnchor::UpperCenter;
    bool controlWidth = true;
    bool controlHeight = true;
    bool expandWidth = false;
    bool expandHeight = false;
};

// A child whose children are laid out one above another (Column) or side by
// side (Row).
SceneObject& Column(SceneObject& parent, const std::string& name, const StackStyle& style = {},
                    const Placement& placement = Fill());
SceneObject& Row(SceneObject& parent, const std::string& name, const StackStyle& style = {},
                 const Placement& placement = Fill());
// Lays out an existing object's children.
LayoutGroup& MakeColumn(SceneObject& object, const StackStyle& style);
LayoutGroup& MakeRow(SceneObject& object, const StackStyle& style);
// A column that grows with its children (a scrolling page's content).
SceneObject& GrowingColumn(SceneObject& parent, const std::string& name, const StackStyle& style = {});

struct LabelStyle {
    float size = 36.0f;
    FontStyle fontStyle = FontStyle::Regular;
    Color color{255, 255, 255, 255};
    TextAnchor align = TextAnchor::MiddleLeft;
    bool wrap = true;
    bool richText = true;
    bool autoSize = false;
    float minSize = 18.0f;
    float lineSpacing = 1.0f;
};

// A label. Stretched over its parent unless placed; in a layout group it asks
// for its wrapped text's height.
Text& Label(SceneObject& parent, const std::string& name, const std::string& text, const LabelStyle& style = {},
            const Placement& placement = Fill());
void Restyle(Text& text, const LabelStyle& style);

struct PictureStyle {
    Sprite sprite{};  // none: a plain box of the colour
    Color color{255, 255, 255, 255};
    bool preserveAspect = false;
    bool raycastTarget = false;  // a picture lets the pointer through unless asked
    float capWidth = 0.0f;       // a pill-shaped plate's caps, in the sprite's own units (Image::capWidth)
};

Image& Picture(SceneObject& parent, const std::string& name, const PictureStyle& style = {},
               const Placement& placement = Fill());
// The picture component on an existing object.
Image& MakePicture(SceneObject& object, const PictureStyle& style);

struct ButtonStyle {
    PictureStyle background{};
    // Sprites of the pressed and disabled looks; with none, the colours below tint the background.
    Sprite pressedSprite{};
    Sprite disabledSprite{};
    Color pressedColor{200, 200, 200, 255};
    Color disabledColor{200, 200, 200, 128};
    LabelStyle caption{.align = TextAnchor::MiddleCenter};
    Padding captionMargins{16, 16, 8, 8};
    std::vector<Key> keys{};
};

// A pressable control: a background picture, and a caption label named
// name + "Caption" when the caption is not empty.
Button& TextButton(SceneObject& parent, const std::string& name, const std::string& caption,
                   const ButtonStyle& style = {}, const Placement& placement = Fill());
// The button's caption: the first label among its children, or null.
Text* CaptionOf(const Button& button);

// Shows or hides what a reference names (a component's object); nothing when it is gone.
template <typename T>
void SetShown(const WeakRef<T>& ref, bool shown) {
    if (T* target = ref.Get()) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            target->SetActive(shown);
        } else {
            target->Object().SetActive(shown);
        }
    }
}
inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace platform::kit
