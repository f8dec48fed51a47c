#pragma once
// A dialog with a title, a message and a row of buttons built in code; each
// setter returns the dialog, so calls chain:
//
//   DialogManager::CreateDialog<SimpleDialog>()
//       ->setTitle("Забрать деньги?")
//       .setMessage("Вы уходите с суммой 1 000.")
//       .addButton(ButtonsBuilder::CreateButton(ButtonIcons::None, "Да", [d] { d->Close(); ... }))
//       .Show();
//
// A button callback closes the dialog itself: nothing closes it by a press.

#include <memory>
#include <string>

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "ui/common/dialog.hpp"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform

namespace sv {

class SimpleDialog : public platform::Named<SimpleDialog, Dialog> {
public:
    platform::WeakRef<platform::Text> _title;
    platform::WeakRef<platform::Text> _message;
    platform::WeakRef<platform::Button> _okButton;
    platform::WeakRef<platform::SceneObject> _buttonsHolder;

    SimpleDialog& setTitle(const std::string& titleText);
    SimpleDialog& setMessage(const std::string& messageText);
    // Moves the button under the buttons row at scale 1, after those added before.
    SimpleDialog& addButton(std::unique_ptr<platform::SceneObject> button);
    // The OK button calls back with this dialog, then closes it.
    template <typename Callback>
    SimpleDialog& setOKButtonCallback(Callback callback);
    // The button Return presses while the dialog is open (none unless named).
    SimpleDialog& setDefaultButton(platform::Button& button);

    // Show, for chaining after the setters.
    void Show() override { Dialog::Show(); }

protected:
    void OnDestroy() override {
        _listeners.Clear();
        Dialog::OnDestroy();
    }

private:
    void AddOkListener(std::function<void(SimpleDialog&)> callback);
    Subscriptions _listeners;
};

template <typename Callback>
SimpleDialog& SimpleDialog::setOKButtonCallback(Callback callback) {
    AddOkListener(std::function<void(SimpleDialog&)>(std::move(callback)));
    return *this;
}

}  // namespace sv
