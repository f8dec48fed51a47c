#pragma once
// What the five lifelines do, as the game plays them: a centred dialog with
// one row per lifeline and a button that closes it.

#include "core/subscriptions.hpp"
#include "platform/scene/handle.hpp"
#include "ui/common/dialog.hpp"

namespace platform {
class Button;
}

namespace sv {

class AboutLifelinesDialog : public platform::Named<AboutLifelinesDialog, Dialog> {
public:
    platform::WeakRef<platform::Button> _closeButton;

    void Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) override;

protected:
    void OnDestroy() override {
        _listeners.Clear();
        Dialog::OnDestroy();
    }

private:
    Subscriptions _listeners;
};

}  // namespace sv
