#include "ui/common/dialog_frame.hpp"

#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/look.hpp"

namespace sv {

namespace kit = platform::kit;

DialogFrame::DialogFrame(const std::string& name, const ScreenLayout&)
    : _rootOwner(std::make_unique<platform::SceneObject>(name)), _root(_rootOwner.get()) {
    kit::Place(*_root, kit::Fill());
    _group = &_root->AddComponent<platform::CanvasGroup>();
}

DialogFrame DialogFrame::Center(const std::string& name, const ScreenLayout& layout) {
    DialogFrame frame(name, layout);
    // A tap beside the panel closes the dialog, as Escape does.
    frame._outside = &kit::TextButton(*frame._root, "OutsideClickArea", "", {.background = {.color = palette::Clear}});
    const float pad = layout.dialogPadding;
    frame._panel = &look::Panel(*frame._root, "Panel", kit::Centered({layout.dialogWidth, 400.0f}));
    kit::MakeColumn(*frame._panel, {.spacing = layout.dialogSpacing,
                                    .padding = {pad, pad, pad, pad},
                                    .align = platform::TextAnchor::MiddleCenter,
                                    .expandWidth = true});
    frame._panel->AddComponent<platform::ContentSizeFitter>().verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    return frame;
}

DialogFrame DialogFrame::Aside(const std::string& name, const ScreenLayout& layout, DialogPosition side) {
    DialogFrame frame(name, layout);
    // The strip: the dialog places it by its side when it is set up.
    kit::Place(*frame._root, {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .size = {layout.asideWidth, 0}});
    // The outside-click area spans the rest of the screen beside the strip.
    const bool left = side == DialogPosition::asideLeft;
    const float rest = layout.canvas.x - layout.asideWidth;
    frame._outside = &kit::TextButton(*frame._root, "OutsideClickArea", "", {.background = {.color = palette::Clear}},
                                      {.anchorMin = {left ? 1.0f : 0.0f, 0},
                                       .anchorMax = {left ? 1.0f : 0.0f, 1},
                                       .pivot = {left ? 0.0f : 1.0f, 0.5f},
                                       .size = {rest, 0}});
    const float pad = layout.dialogPadding;
    frame._panel = &look::SidePanel(*frame._root, "Panel", left);
    kit::MakeColumn(*frame._panel, {.spacing = layout.dialogSpacing,
                                    .padding = {pad, pad, pad * 2, pad * 2},
                                    .align = platform::TextAnchor::UpperCenter,
                                    .expandWidth = true});
    return frame;
}

void DialogFrame::Wire(Dialog& dialog) const {
    _outside->focusable = false;  // it only catches taps beside the panel
    dialog._canvasGroup = _group;
    dialog._outsideClickArea = _outside;
}

platform::Button& CloseButtonRow(platform::SceneObject& panel, const std::string& caption, Dialog& dialog,
                                 const ScreenLayout& layout) {
    platform::SceneObject& buttons =
        kit::Row(panel, "ButtonsHolder", {.spacing = layout.buttonSpacing, .align = platform::TextAnchor::MiddleCenter});
    kit::PreferSize(buttons, -1, layout.buttonSize.y);
    platform::Button& close = look::PlateButton(buttons, "CloseButton", caption, layout.buttonSize);
    kit::Restyle(*kit::CaptionOf(close), look::PlateStyle(layout.captionSize).caption);
    close.onClick.AddListener([&dialog] { dialog.Close(); });
    return close;
}

}  // namespace sv
