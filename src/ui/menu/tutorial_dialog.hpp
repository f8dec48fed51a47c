#pragma once
// The tutorials: a centred dialog that plays a short looping film of what to
// do on the screen behind it, with a progress bar under the film. Each kind
// stores its flag when it closes, however it is closed (its button, a tap
// beside it, Escape), and the view that opened it offers it no more.
//
//   collections, landscape   TutorialSelectCollectionDialog
//   collections, portrait    TutorialSelectCollectionDialogPortrait
//   lifelines, landscape     TutorialSelectLifelinesDialog
//   lifelines, portrait      TutorialSelectLifelinesDialogPortrait

#include <string>
#include <string_view>

#include "platform/scene/handle.hpp"
#include "ui/common/dialog.hpp"

namespace platform {
class ClipPlayer;
class Slider;
}  // namespace platform

namespace sv {

class TutorialDialog : public platform::Named<TutorialDialog, Dialog> {
public:
    // Set by the template.
    platform::WeakRef<platform::ClipPlayer> _videoPlayer;
    platform::WeakRef<platform::Slider> _playerPorgressSlider;  // 0 to 1

    void Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint) override;

protected:
    // The progress bar follows the film while it plays.
    void Update() override;
    // Stores 1 under the key.
    static void MarkSeen(std::string_view tutorialName);
};

class TutorialSelectCollectionDialog : public platform::Named<TutorialSelectCollectionDialog, TutorialDialog> {
protected:
    void BeforeHide() override;
};

class TutorialSelectCollectionDialogPortrait
    : public platform::Named<TutorialSelectCollectionDialogPortrait, TutorialDialog> {
protected:
    void BeforeHide() override;
};

class TutorialSelectLifelinesDialog : public platform::Named<TutorialSelectLifelinesDialog, TutorialDialog> {
protected:
    void BeforeHide() override;
};

class TutorialSelectLifelinesDialogPortrait
    : public platform::Named<TutorialSelectLifelinesDialogPortrait, TutorialDialog> {
protected:
    void BeforeHide() override;
};

// The key a tutorial's flag is stored under ("tutorialShowed_" + its name).
std::string TutorialKey(std::string_view tutorialName);
// Whether the tutorial has been closed once.
bool TutorialSeen(std::string_view tutorialName);
// Shows the collections' or the lifelines' tutorial: the landscape kind when
// the stored orientation is landscape, else the portrait kind.
void ShowSelectCollectionTutorial();
void ShowSelectLifelinesTutorial();

}  // namespace sv
