#include "app/gallery/gallery_kit.hpp"

#include "platform/resources/sprite.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/text.hpp"

namespace sv::gallery {

using namespace platform;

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

SceneObject& Section(SceneObject& page, const std::string& name, const std::string& title, const std::string& note) {
    SceneObject& panel = page.CreateChild(name);
    auto& background = panel.AddComponent<Image>();
    background.color = palette::Stage;
    background.raycastTarget = false;
    // A gold rule along the top edge marks where a section starts.
    SceneObject& rule = panel.CreateChild(name + "Rule");
    rule.AddComponent<LayoutElement>().ignoreLayout = true;
    rule.Transform().anchorMin = {0, 1};
    rule.Transform().anchorMax = {1, 1};
    rule.Transform().pivot = {0.5f, 1};
    rule.Transform().sizeDelta = {0, 6};
    auto& gold = rule.AddComponent<Image>();
    gold.color = palette::Gold;
    gold.raycastTarget = false;
    auto& column = panel.AddComponent<VerticalLayoutGroup>();
    column.padding = {36, 36, 28, 36};
    column.spacing = 20;
    column.childAlignment = TextAnchor::UpperCenter;
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandWidth = true;
    column.childForceExpandHeight = false;

    Text& heading = Label(panel, name + "Title", title, 48.0f, TextAnchor::MiddleLeft);
    heading.fontStyle = FontStyle::Bold;
    heading.color = palette::Gold;
    if (!note.empty()) {
        Text& n = Label(panel, name + "Note", note, 28.0f, TextAnchor::UpperLeft);
        n.color = Color{190, 200, 225, 255};
    }
    return panel;
}

SceneObject& Row(SceneObject& parent, const std::string& name, float height, float spacing) {
    SceneObject& row = parent.CreateChild(name);
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = spacing;
    group.childAlignment = TextAnchor::MiddleCenter;
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    PreferSize(row, -1, height);
    return row;
}

SceneObject& Box(SceneObject& parent, const std::string& name, float width, float height) {
    SceneObject& box = parent.CreateChild(name);
    PreferSize(box, width, height);
    return box;
}

Text& Label(SceneObject& parent, const std::string& name, const std::string& text, float size, TextAnchor alignment,
            float width, float height) {
    SceneObject& object = parent.CreateChild(name);
    auto& label = object.AddComponent<Text>(text, size);
    label.alignment = alignment;
    label.raycastTarget = false;
    if (width >= 0 || height >= 0) PreferSize(object, width, height);
    return label;
}

Button& PlateButton(SceneObject& parent, const std::string& name, const std::string& caption, float width,
                    float height) {
    SceneObject& object = parent.CreateChild(name);
    PreferSize(object, width, height);
    object.AddComponent<Image>(Sprite("ui/button"));
    auto& button = object.AddComponent<Button>();
    button.transition = Selectable::Transition::SpriteSwap;
    button.pressedSprite = Sprite("ui/button_pressed");
    button.disabledSprite = Sprite("ui/button_disabled");
    SceneObject& captionObject = object.CreateChild(name + "Caption");
    captionObject.Transform().Stretch();
    auto& text = captionObject.AddComponent<Text>(caption, 36.0f);
    text.alignment = TextAnchor::MiddleCenter;
    text.fontStyle = FontStyle::Bold;
    text.color = palette::GoldLight;
    text.raycastTarget = false;
    return button;
}

Text& CaptionOf(Button& button) {
    SceneObject& object = button.Object();
    return *object.FindChild(object.Name() + "Caption")->GetComponent<Text>();
}

}  // namespace sv::gallery
