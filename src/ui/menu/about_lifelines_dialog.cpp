#include "ui/menu/about_lifelines_dialog.hpp"

#include "platform/ui/button.hpp"

namespace sv {

void AboutLifelinesDialog::Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) {
    Dialog::Init(modalsHolder, blackTint);
    _listeners.Clear();
    if (platform::Button* button = _closeButton.Get()) {
        _listeners.Listen(*button, &platform::Button::onClick, [this] { Close(); });
    }
}

}  // namespace sv
