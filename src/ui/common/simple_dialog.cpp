#include "ui/common/simple_dialog.hpp"

#include "platform/input/input_event.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace sv {

SimpleDialog& SimpleDialog::setTitle(const std::string& titleText) {
    if (platform::Text* title = _title.Get()) title->text = titleText;
    return *this;
}

SimpleDialog& SimpleDialog::setMessage(const std::string& messageText) {
    if (platform::Text* message = _message.Get()) message->text = messageText;
    return *this;
}

SimpleDialog& SimpleDialog::addButton(std::unique_ptr<platform::SceneObject> button) {
    platform::SceneObject* holder = _buttonsHolder.Get();
    if (!button || !holder) return *this;
    button->Transform().localScale = {1.0f, 1.0f};
    holder->AddChild(std::move(button));
    return *this;
}

SimpleDialog& SimpleDialog::setDefaultButton(platform::Button& button) {
    button.BindKey(platform::Key::Return);
    return *this;
}

void SimpleDialog::AddOkListener(std::function<void(SimpleDialog&)> callback) {
    platform::Button* ok = _okButton.Get();
    if (!ok) return;
    _listeners.Listen(*ok, &platform::Button::onClick, [this, callback = std::move(callback)] {
        if (callback) callback(*this);
        Close();
    });
}

}  // namespace sv
