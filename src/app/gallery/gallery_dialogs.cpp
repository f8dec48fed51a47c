#include "app/gallery/gallery_dialogs.hpp"

#include <string>

#include "app/gallery/gallery_kit.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/dialog_frame.hpp"
#include "ui/common/dialog_manager.hpp"
#include "ui/common/look.hpp"

namespace sv::gallery {

namespace kit = platform::kit;

namespace {

// Title, a note on the motion, and a close button bound to Close.
template <typename T>
std::unique_ptr<platform::SceneObject> Build(DialogFrame frame, const ScreenLayout& layout, const std::string& title,
                                             const std::string& note) {
    T& dialog = frame.Attach<T>();
    kit::Label(frame.Panel(), "Title", title, look::Title(layout.titleSize));
    kit::Label(frame.Panel(), "Message", note, look::Body(layout.bodySize));
    platform::Button& close = look::PlateButton(frame.Panel(), "CloseButton", "Закрыть", layout.buttonSize);
    close.onClick.AddListener([&dialog] { dialog.Close(); });
    return frame.Take();
}

}  // namespace

std::unique_ptr<platform::SceneObject> BuildCenterDialog(const ScreenLayout& layout) {
    return Build<GalleryCenterDialog>(
        DialogFrame::Center("GalleryCenterDialog", layout), layout, "Диалог в центре",
        "Вырастает из 0,7 с перелётом и проявляется за 0,8 с; закрываясь, сжимается и гаснет через 0,3 с. "
        "Закрыть можно кнопкой, касанием мимо окна или клавишей Escape.");
}

std::unique_ptr<platform::SceneObject> BuildLeftDialog(const ScreenLayout& layout) {
    return Build<GalleryLeftDialog>(DialogFrame::Aside("GalleryLeftDialog", layout, DialogPosition::asideLeft), layout,
                                    "Диалог слева",
                                    "Выезжает от левого края за 0,8 с и уезжает обратно. Такие окна не уничтожаются: "
                                    "их показывают снова.");
}

std::unique_ptr<platform::SceneObject> BuildRightDialog(const ScreenLayout& layout) {
    return Build<GalleryRightDialog>(
        DialogFrame::Aside("GalleryRightDialog", layout, DialogPosition::asideRight), layout, "Диалог справа",
        "Выезжает от правого края за 0,8 с и уезжает обратно. Затемнение позади не пускает касания к странице.");
}

void BuildDialogsSection(platform::SceneObject& page) {
    platform::SceneObject& body =
        Section(page, "DialogsSection", "Диалоги", "Три размещения окон: в центре, слева и справа.");
    platform::SceneObject& row = Row(body, "DialogsRow", 110);
    PlateButton(row, "OpenCenterDialog", "В центре", 280, 96).onClick.AddListener([] {
        if (auto* d = DialogManager::ShowDialog<GalleryCenterDialog>()) d->Show();
    });
    PlateButton(row, "OpenLeftDialog", "Слева", 280, 96).onClick.AddListener([] {
        if (auto* d = DialogManager::ShowDialog<GalleryLeftDialog>()) d->Show();
    });
    PlateButton(row, "OpenRightDialog", "Справа", 280, 96).onClick.AddListener([] {
        if (auto* d = DialogManager::ShowDialog<GalleryRightDialog>()) d->Show();
    });
}

}  // namespace sv::gallery
