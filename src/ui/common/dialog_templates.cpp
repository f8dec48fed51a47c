#include "ui/common/dialog_templates.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/look.hpp"
#include "ui/common/simple_dialog.hpp"

namespace sv {

namespace kit = platform::kit;

std::unique_ptr<platform::SceneObject> BuildSimpleDialog(const ScreenLayout& layout) {
    DialogFrame frame = DialogFrame::Center("SimpleDialog", layout);
    auto& dialog = frame.Attach<SimpleDialog>();
    dialog._title = &kit::Label(frame.Panel(), "Title", "", look::Title(layout.titleSize));
    dialog._message = &kit::Label(frame.Panel(), "Message", "", look::Body(layout.bodySize));
    platform::SceneObject& buttons = kit::Row(
        frame.Panel(), "ButtonsHolder", {.spacing = layout.buttonSpacing, .align = platform::TextAnchor::MiddleCenter});
    kit::PreferSize(buttons, -1, layout.buttonSize.y);
    dialog._buttonsHolder = &buttons;
    return frame.Take();
}

std::unique_ptr<platform::SceneObject> BuildSimpleButton(const ScreenLayout& layout) {
    auto root = std::make_unique<platform::SceneObject>("SimpleButton");
    // The plate takes the press (a picture lets the pointer through unless asked).
    kit::PictureStyle plate = look::PlateStyle().background;
    plate.raycastTarget = true;
    kit::MakePicture(*root, plate);
    auto& button = root->AddComponent<platform::Button>();
    button.transition = platform::Selectable::Transition::SpriteSwap;
    button.pressedSprite = platform::Sprite("ui/button_pressed");
    button.disabledSprite = platform::Sprite("ui/button_disabled");
    // An icon, when one is added, stands first in the row, before the caption.
    kit::MakeRow(*root, {.spacing = 16, .padding = {36, 36, 12, 12}, .align = platform::TextAnchor::MiddleCenter});
    kit::PreferSize(*root, layout.buttonSize.x, layout.buttonSize.y);
    kit::LabelStyle caption = look::PlateStyle(layout.captionSize).caption;
    caption.autoSize = false;
    caption.wrap = false;
    kit::Label(*root, "Caption", "", caption);
    return root;
}

std::unique_ptr<platform::SceneObject> BuildButtonIcon(const ScreenLayout& layout, const platform::Sprite& icon) {
    auto root = std::make_unique<platform::SceneObject>("Icon");
    kit::MakePicture(*root, {.sprite = icon, .preserveAspect = true});
    kit::PreferSize(*root, layout.iconSize, layout.iconSize);
    return root;
}

}  // namespace sv
