#pragma once
// A horizontal carousel of panels that always comes to rest with one panel
// centred. The panels are the children of `content`, laid out in a row one
// `panelStep` apart; dragging moves the row with the pointer, and letting go
// snaps to the panel nearest the centre, or one panel on when the drag ends
// in a quick swipe.
//
//   auto& snap = carousel.AddComponent<ScrollSnap>();
//   snap.content = &row;
//   snap.onPanelChanged.AddListener([this](int) { PlayWhoosh(); }, Token(this));
//   snap.onPanelCentered.AddListener([this](int now, int before) { Focus(now, before); }, Token(this));
//   snap.AddToBack(MakeCover());
//
// Transition effects see every panel after every move, with a value their
// curve makes of the panel's distance from the centre (in panels, negative to
// the left), so off-centre panels can shrink, fade or sink.

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/pointer_handlers.hpp"

namespace platform {

class ScrollSnapTransitionEffect {
public:
    virtual ~ScrollSnapTransitionEffect() = default;
    // distance → value; nothing: the distance itself.
    std::function<float(float distance)> curve;
    // Called for each panel with its value.
    virtual void OnTransition(SceneObject& panel, float value) = 0;

    float Evaluate(float distance) const { return curve ? curve(distance) : distance; }
};

class ScrollSnap : public Named<ScrollSnap, Component>, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IDragDirectionFilter {
public:
    WeakRef<SceneObject> content;  // the row; its children are the panels
    float panelStep = 0.0f;        // canvas units between panel centres; 0: this object's width
    int startingPanel = 0;
    float snapDuration = 0.35f;    // seconds for a snap
    Ease snapEase = Ease::OutCubic;
    // A drag that ends faster than this (canvas units per second) moves one
    // panel on in its direction, even when it did not pass half a panel.
    float swipeVelocity = 900.0f;
    // How far past the first and last panel a drag may pull (in panels).
    float overscroll = 0.3f;

    // Raised whenever another panel becomes the one nearest the centre while
    // the row moves (by a drag or a snap), with that panel's index.
    Event<int> onPanelChanged;
    // Raised when the row comes to rest on a panel other than the one centred
    // before: the new index, then the previous one.
    Event<int, int> onPanelCentered;

    // Adds a panel at the end of the row (it becomes a child of `content`).
    SceneObject& AddToBack(std::unique_ptr<SceneObject> panel);
    // Removes (destroys) the panel at `index`; the centred index is kept in range.
    void RemoveFromBack();
    int NumberOfPanels() const;
    SceneObject* Panel(int index) const;

    // The panel the row last came to rest on.
    int CenteredPanel() const { return _centered; }
    // The panel nearest the centre now (while moving, where it is passing).
    int SelectedPanel() const { return _selected; }
    bool IsMoving() const { return _dragging || _snap.IsActive(); }

    // Snaps to a panel (clamped to the row); instantly when `animate` is false.
    void GoToPanel(int index, bool animate = true);
    void GoToNextPanel() { GoToPanel(_centered + 1); }
    void GoToPreviousPanel() { GoToPanel(_centered - 1); }

    void AddTransitionEffect(std::unique_ptr<ScrollSnapTransitionEffect> effect);

    // Where the row is, in panels: 0 centres panel 0, 1.5 is half-way
    // between panels 1 and 2.
    float ScrollPosition() const { return _position; }

    // Sideways drags only: an upward swipe over the carousel scrolls the page around it.
    bool AcceptsDrag(Vec2 firstMove) const override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void Start() override;
    void Update() override { Layout(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Step() const;
    float DragUnits(const PointerEventData& e) const;  // the drag's x movement in this object's units
    void SetPosition(float position);
    void SnapTo(int target);
    void Layout();
    void ApplyEffects();
    void FinishSnap(int target);
    int Nearest() const;

    struct DragSample {
        double time;
        float x;  // the drag's total x movement so far, canvas units
    };

    float _position = 0.0f;
    int _centered = 0;
    int _selected = 0;
    bool _dragging = false;
    bool _moved = false;  // once a drag or a GoToPanel moved the row, adding panels keeps it
    int _dragStartPanel = 0;
    float _dragTotal = 0.0f;
    std::vector<DragSample> _samples;
    Tween _snap;
    std::vector<std::unique_ptr<ScrollSnapTransitionEffect>> _effects;
};

}  // namespace platform
