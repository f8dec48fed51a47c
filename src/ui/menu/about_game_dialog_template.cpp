#include "ui/menu/about_game_dialog_template.hpp"

#include "platform/ui/button.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/look.hpp"
#include "ui/menu/about_game_dialog.hpp"
#include "ui/menu/about_game_texts.hpp"

namespace sv {

namespace kit = platform::kit;

std::unique_ptr<platform::SceneObject> BuildAboutGameDialog(const ScreenLayout& layout) {
    DialogFrame frame = DialogFrame::Center("AboutGameDialog", layout);
    auto& dialog = frame.Attach<AboutGameDialog>();
    platform::SceneObject& panel = frame.Panel();
    kit::Label(panel, "Title", about_game::kTitle, look::Title(layout.titleSize));
    kit::Label(panel, "Message", about_game::kMessage, look::Body(layout.bodySize));
    CloseButtonRow(panel, about_game::kButton, dialog, layout).BindKey(platform::Key::Return);
    return frame.Take();
}

}  // namespace sv
