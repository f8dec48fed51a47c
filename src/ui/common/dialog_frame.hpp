#pragma once
// The skeletons every dialog template starts from, in the game's look:
//
//   centre: the dialog's root over the whole modals container, an invisible
//           outside-click area behind (Escape presses it too), and a panel in
//           the middle whose height follows its content (a column);
//   aside:  a full-height strip of the layout's side width, the outside-click
//           area over the rest of the screen, and the panel filling the strip.
//
//   auto frame = DialogFrame::Center("SimpleDialog", layout);
//   auto& dialog = frame.Attach<SimpleDialog>();
//   look::Title ... kit::Label(frame.Panel(), "Title", ...);
//   return frame.Take();

#include <memory>
#include <string>

#include "platform/scene/scene_object.hpp"
#include "ui/common/dialog.hpp"
#include "ui/common/screen_layout.hpp"

namespace platform {
class Button;
class CanvasGroup;
}  // namespace platform

namespace sv {

class DialogFrame {
public:
    static DialogFrame Center(const std::string& name, const ScreenLayout& layout);
    static DialogFrame Aside(const std::string& name, const ScreenLayout& layout, DialogPosition side);

    // The panel the content goes into: a column with the layout's padding and spacing.
    platform::SceneObject& Panel() const { return *_panel; }
    platform::SceneObject& Root() const { return *_root; }

    // Adds the dialog component and hands it the frame's group and outside-click area.
    template <typename T>
    T& Attach() {
        T& dialog = _root->AddComponent<T>();
        Wire(dialog);
        return dialog;
    }

    std::unique_ptr<platform::SceneObject> Take() { return std::move(_rootOwner); }

private:
    DialogFrame(const std::string& name, const ScreenLayout& layout);
    void Wire(Dialog& dialog) const;

    std::unique_ptr<platform::SceneObject> _rootOwner;
    platform::SceneObject* _root = nullptr;
    platform::SceneObject* _panel = nullptr;
    platform::Button* _outside = nullptr;
    platform::CanvasGroup* _group = nullptr;
};

// A dialog's foot: a row across the panel, the button's height, with one
// plate button in the middle that closes `dialog`. The caller binds a key to
// it where one should press it.
platform::Button& CloseButtonRow(platform::SceneObject& panel, const std::string& caption, Dialog& dialog,
                                 const ScreenLayout& layout);

}  // namespace sv
