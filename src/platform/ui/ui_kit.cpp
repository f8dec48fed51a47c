#include "platform/ui/ui_kit.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/text.hpp"

namespace platform::kit {

Placement Fill(float margin) {
    return FillWith({margin, margin, margin, margin});
}

Placement FillWith(const Padding& m) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 0.5f},
            .position = {(m.left - m.right) * 0.5f, (m.bottom - m.top) * 0.5f},
            .size = {-(m.left + m.right), -(m.top + m.bottom)}};
}

Placement TopBand(float offset, float height, float side) {
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 1},
            .position = {0, -offset},
            .size = {-2 * side, height}};
}

Placement BottomBand(float offset, float height, float side) {
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 0},
            .pivot = {0.5f, 0},
            .position = {0, offset},
            .size = {-2 * side, height}};
}

Placement At(Vec2 anchor, Vec2 size, Vec2 position) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = position, .size = size};
}

Placement Centered(Vec2 size, Vec2 position) {
    return At({0.5f, 0.5f}, size, position);
}

void Place(SceneObject& object, const Placement& p) {
    RectTransform& t = object.Transform();
    t.anchorMin = p.anchorMin;
    t.anchorMax = p.anchorMax;
    t.pivot = p.pivot;
    t.anchoredPosition = p.position;
    t.sizeDelta = p.size;
}

SceneObject& Child(SceneObject& parent, const std::string& name, const Placement& placement) {
    SceneObject& child = parent.CreateChild(name);
    Place(child, placement);
    return child;
}

void PreferSize(SceneObject& object, float width, float height) {
    auto* e = object.GetComponent<LayoutElement>();
    if (!e) e = &object.AddComponent<LayoutElement>();
    if (width >= 0) {
        e->preferredWidth = width;
        e->minWidth = width;
        object.Transform().sizeDelta.x = width;
    }
    if (height >= 0) {
        e->preferredHeight = height;
        e->minHeight = height;
        object.Transform().sizeDelta.y = height;
    }
}

void IgnoreLayout(SceneObject& object) {
    auto* e = object.GetComponent<LayoutElement>();
    if (!e) e = &object.AddComponent<LayoutElement>();
    e->ignoreLayout = true;
}

namespace {

template <typename Group>
LayoutGroup& Stack(SceneObject& object, const StackStyle& style) {
    auto& group = object.AddComponent<Group>();
    group.spacing = style.spacing;
    group.padding = style.padding;
    group.childAlignment = style.align;
    group.childControlWidth = style.controlWidth;
    group.childControlHeight = style.controlHeight;
    group.childForceExpandWidth = style.expandWidth;
    group.childForceExpandHeight = style.expandHeight;
    return group;
}

}  // namespace

LayoutGroup& MakeColumn(SceneObject& object, const StackStyle& style) {
    return Stack<VerticalLayoutGroup>(object, style);
}

LayoutGroup& MakeRow(SceneObject& object, const StackStyle& style) {
    return Stack<HorizontalLayoutGroup>(object, style);
}

SceneObject& Column(SceneObject& parent, const std::string& name, const StackStyle& style, const Placement& placement) {
    SceneObject& column = Child(parent, name, placement);
    MakeColumn(column, style);
    return column;
}

SceneObject& Row(SceneObject& parent, const std::string& name, const StackStyle& style, const Placement& placement) {
    SceneObject& row = Child(parent, name, placement);
    MakeRow(row, style);
    return row;
}

SceneObject& GrowingColumn(SceneObject& parent, const std::string& name, const StackStyle& style) {
    SceneObject& column = Column(parent, name, style, TopBand(0, 0));
    column.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return column;
}

void Restyle(Text& label, const LabelStyle& style) {
    label.fontSize = style.size;
    label.fontStyle = style.fontStyle;
    label.color = style.color;
    label.alignment = style.align;
    label.wrap = style.wrap;
    label.richText = style.richText;
    label.autoSize = style.autoSize;
    label.minSize = style.minSize;
    label.maxSize = style.size;
    label.lineSpacing = style.lineSpacing;
}

Text& Label(SceneObject& parent, const std::string& name, const std::string& text, const LabelStyle& style,
            const Placement& placement) {
    SceneObject& object = Child(parent, name, placement);
    auto& label = object.AddComponent<Text>(text, style.size);
    Restyle(label, style);
    label.raycastTarget = false;
    return label;
}

Image& MakePicture(SceneObject& object, const PictureStyle& style) {
    auto& image = object.AddComponent<Image>(style.sprite, style.color);
    image.preserveAspect = style.preserveAspect;
    image.raycastTarget = style.raycastTarget;
    image.capWidth = style.capWidth;
    return image;
}

Image& Picture(SceneObject& parent, const std::string& name, const PictureStyle& style, const Placement& placement) {
    return MakePicture(Child(parent, name, placement), style);
}

Button& TextButton(SceneObject& parent, const std::string& name, const std::string& caption, const ButtonStyle& style,
                   const Placement& placement) {
    SceneObject& object = Child(parent, name, placement);
    PictureStyle background = style.background;
    background.raycastTarget = true;  // the button's own face takes the press
    MakePicture(object, background);
    auto& button = object.AddComponent<Button>();
    if (!style.pressedSprite.Empty() || !style.disabledSprite.Empty()) {
        button.transition = Selectable::Transition::SpriteSwap;
        button.pressedSprite = style.pressedSprite;
        button.disabledSprite = style.disabledSprite;
    } else {
        button.transition = Selectable::Transition::ColorTint;
        button.pressedColor = style.pressedColor;
        button.disabledColor = style.disabledColor;
    }
    button.keys = style.keys;
    if (!caption.empty()) Label(object, name + "Caption", caption, style.caption, FillWith(style.captionMargins));
    return button;
}

Text* CaptionOf(const Button& button) {
    for (const auto& child : button.Object().Children()) {
        if (auto* text = child->GetComponentInChildren<Text>(true)) return text;
    }
    return nullptr;
}

}  // namespace platform::kit
