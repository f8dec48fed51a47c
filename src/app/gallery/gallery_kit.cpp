#include "app/gallery/gallery_kit.hpp"

#include "app/screen_table.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/look.hpp"

namespace sv::gallery {

using namespace platform;

void PreferSize(SceneObject& object, float width, float height) {
    kit::PreferSize(object, width, height);
}

const ScreenLayout& WindowLayout() {
    const Screen& screen = Runtime::Current().GetScreen();
    return screen.Width() > screen.Height() ? app::LandscapeLayout() : app::PortraitLayout();
}

SceneObject& Section(SceneObject& page, const std::string& name, const std::string& title, const std::string& note) {
    SceneObject& panel = look::RuledPanel(page, name);
    kit::MakeColumn(panel, {.spacing = 20, .padding = {36, 36, 28, 36}, .expandWidth = true});
    kit::Label(panel, name + "Title", title, look::Heading(48));
    if (!note.empty()) {
        kit::Label(panel, name + "Note", note, {.size = 28, .color = palette::Muted, .align = TextAnchor::UpperLeft});
    }
    return panel;
}

SceneObject& Row(SceneObject& parent, const std::string& name, float height, float spacing) {
    SceneObject& row = kit::Row(parent, name, {.spacing = spacing, .align = TextAnchor::MiddleCenter});
    kit::PreferSize(row, -1, height);
    return row;
}

SceneObject& Box(SceneObject& parent, const std::string& name, float width, float height) {
    SceneObject& box = parent.CreateChild(name);
    kit::PreferSize(box, width, height);
    return box;
}

Text& Label(SceneObject& parent, const std::string& name, const std::string& text, float size, TextAnchor alignment,
            float width, float height) {
    Text& label = kit::Label(parent, name, text, {.size = size, .color = palette::Text, .align = alignment});
    if (width >= 0 || height >= 0) kit::PreferSize(label.Object(), width, height);
    return label;
}

Button& PlateButton(SceneObject& parent, const std::string& name, const std::string& caption, float width,
                    float height) {
    return look::PlateButton(parent, name, caption, {width, height});
}

Text& CaptionOf(Button& button) {
    return *kit::CaptionOf(button);
}

}  // namespace sv::gallery
