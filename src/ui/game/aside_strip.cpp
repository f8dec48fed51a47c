#include "ui/game/aside_strip.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/look.hpp"

namespace sv {

namespace kit = platform::kit;

void ShapeStrip(DialogFrame& frame, const ScreenLayout& layout, platform::TextAnchor align) {
    if (auto* column = frame.Panel().GetComponent<platform::LayoutGroup>()) {
        const float pad = layout.asideGame.padding;
        column->padding = {pad, pad, pad, pad};
        column->spacing = layout.asideGame.spacing;
        column->childAlignment = align;
    }
}

void StripTitle(DialogFrame& frame, const ScreenLayout& layout, const std::string& title, const std::string& note) {
    kit::Label(frame.Panel(), "Title", title, look::Title(layout.titleSize));
    kit::Label(frame.Panel(), "Note", note, look::Caption(layout.asideGame.captionSize));
}

void LetPointerThroughUntilShown(Dialog& dialog) {
    if (dialog.IsOnShow()) return;
    if (platform::CanvasGroup* group = dialog._canvasGroup.Get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
}

platform::Button& StripCloseButton(DialogFrame& frame, const ScreenLayout& layout) {
    platform::SceneObject& foot = kit::Row(frame.Panel(), "CloseRow", {.align = platform::TextAnchor::MiddleCenter});
    kit::PreferSize(foot, -1, layout.buttonSize.y);
    return look::PlateButton(foot, "CloseButton", "Закрыть", layout.buttonSize);
}

}  // namespace sv
