#pragma once
// A modal window: an object template placed under the scene's modals
// container, dimming the screen behind it with the shared black tint, and
// animated in and out. Three placements:
//
//   center      scales from 0.7 to 1 (back easing) and fades in over 0.8 s;
//               closes by scaling back (back-in) while it and the tint fade
//               out after 0.3 s (1.1 s in all). Shown and closed once.
//   asideLeft   a full-height strip that slides in from the left edge;
//   asideRight  the same from the right edge. Side dialogs replay their
//               slides at every Show and Close: they are the kept ones.
//
// The group is not interactive while a dialog opens; at the end of its
// close the dialog is destroyed (destroyAfterClose), else deactivated
// (_disableAfterClose), else left active and invisible.
//
// Escape (the phone's back button) closes the topmost open dialog through
// its outside-click area, the way a tap beside it does; a dialog that must
// be answered sets `dismissible` off and then neither closes it.

#include <cstdint>
#include <string_view>

#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/tween/sequence.hpp"

namespace platform {
class Button;
class CanvasGroup;
class SceneObject;
}  // namespace platform

namespace sv {

enum class DialogPosition : std::int32_t {
    center = 0,
    asideLeft = 1,
    asideRight = 2,
};

class Dialog : public platform::Named<Dialog, platform::Component> {
public:
    // Set per template.
    platform::WeakRef<platform::Button> _outsideClickArea;  // optional: a click on it closes the dialog
    platform::WeakRef<platform::CanvasGroup> _canvasGroup;  // the dialog's whole content
    DialogPosition _dialogPosition = DialogPosition::center;
    bool destroyAfterClose = true;
    bool _disableAfterClose = true;
    // Whether Escape and a tap outside may close it (not for an offer that
    // must be answered).
    bool dismissible = true;

    // Invisible, placed, the tint transparent and letting the pointer through.
    virtual void Init(platform::SceneObject* modalsHolder, platform::SceneObject* blackTint);
    // Plays the open animation from its beginning (building it the first time).
    virtual void Show();
    // Plays the close animation from its beginning; nothing before the first Show.
    virtual void Close();

    // Whether the dialog may be closed by Escape or a tap outside; switching it
    // off takes the outside-click area and its key out of play.
    void SetDismissible(bool value);

    // Between Show and the end of its close: opening, open or closing.
    bool IsOnShow() const { return _onShow; }
    // Open and answering to the player (the open animation has ended).
    bool IsOpen() const { return _open; }

    platform::SceneObject* ModalsHolder() const { return _modalsHolder.Get(); }
    platform::SceneObject* BlackTint() const { return _blackTint.Get(); }

    void InitDialogPositions();
    void InitAnimationSequence();

protected:
    // Runs at the end of the close animation before the dialog goes.
    virtual void BeforeHide() {}
    void Hide();
    void RefreshLayout();

    void Awake() override;
    void OnDestroy() override;

private:
    float Width() const;
    void BuildCenterSequences();
    void BuildAsideSequences(float openX, float closedX);
    void Cue(std::string_view clipGroup) const;
    // What the shared tint does: its own group's opacity and blocking.
    void SetTint(float alpha, bool blocks) const;
    void SetGroup(bool interactable, bool blocks) const;

    platform::WeakRef<platform::SceneObject> _modalsHolder;
    platform::WeakRef<platform::SceneObject> _blackTint;
    platform::Sequence _animationSequenceOpen;
    platform::Sequence _animationSequenceClose;
    Subscriptions _subscriptions;  // what this dialog listens to, removed at its teardown
    bool _built = false;
    bool _onShow = false;
    bool _open = false;
};

}  // namespace sv
