#pragma once
// The token of a drag selector. The player drags it within `bounds` of its
// resting place (canvas units, per axis); over a target the target lights
// up; let go over one, the token shrinks away in 0.4 s (in-back) and then
// names the target's value through onOptionSelected; let go elsewhere, it
// glides home in 0.4 s (out-expo) and cannot be caught on the way.
//
// While dragged it is lifted under `animationLayout` so it draws above the
// targets. Enabling it plays a hint: a punch of 40 canvas units to the right
// (0.8 s, 6 swings, in-expo, after 0.2 s), during which it cannot be caught.
// Each time its object is enabled again it is back at full size, and the
// target chosen last shows its resting look.

#include <string>
#include <vector>

#include "platform/physics2d/trigger_handler.hpp"
#include "platform/resources/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/pointer_handlers.hpp"
#include "ui/game/ui_element_interactable.hpp"

namespace platform {
class BoxCollider2D;
class Image;
}  // namespace platform

namespace sv {

class DragSelectOption;

class DragSelectElement : public platform::Named<DragSelectElement, platform::Component>,
                          public platform::IBeginDragHandler,
                          public platform::IDragHandler,
                          public platform::IEndDragHandler,
                          public platform::ITriggerHandler2D,
                          public IUIElementInteractable {
public:
    static constexpr float kMoveSeconds = 0.4f;   // the shrink and the glide home
    static constexpr float kHintPunch = 40.0f;    // canvas units to the right
    static constexpr float kHintSeconds = 0.8f;
    static constexpr int kHintVibrato = 6;
    static constexpr float kHintElasticity = 1.0f;
    static constexpr float kHintDelay = 0.2f;
    static constexpr int kMaxMoveSteps = 400;  // a drag across the whole screen in one event

    platform::Sprite elementEnabledSprite;
    platform::Sprite elementDisabledSprite;
    platform::WeakRef<platform::SceneObject> animationLayout;
    platform::Vec2 bounds{8.0f, 1.5f};  // half the drag area, canvas units; the template sets the real one
    bool overOption = false;
    platform::WeakRef<platform::SceneObject> baseLayout;
    platform::Vec2 basePosition{};  // canvas position at rest
    platform::Event<> onBeginDrag;
    platform::Event<const std::string&> onOptionSelected;
    platform::WeakRef<DragSelectOption> selectedOption;

    void EnableUIElement() override;
    void DisableUIElement() override;
    // The hint that the token wants dragging.
    void PongAnim();

    void OnBeginDrag(const platform::PointerEventData& e) override;
    void OnDrag(const platform::PointerEventData& e) override;
    void OnEndDrag(const platform::PointerEventData& e) override;
    void OnTriggerEnter2D(platform::BoxCollider2D& other) override;
    void OnTriggerExit2D(platform::BoxCollider2D& other) override;

    // Whether a drag can take the token now (usable, at rest, not hinting).
    bool Catchable() const;
    // What a pointer's drag does, for the keys as well: lifts the token (false
    // when it cannot be caught or is already held), and lets it go.
    bool BeginDrag();
    void Drop();
    bool Dragging() const { return _dragging; }
    // Moves the token to a canvas point, clamped to the drag area (what a drag does).
    void MoveTo(platform::Vec2 canvasPoint);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    struct PendingContact {
        bool enter;
        platform::WeakRef<DragSelectOption> option;
    };
    void SetCatchable(bool on);
    void PutBack();
    // The token came over (or left) a target: at once, or after the move step that caused it.
    void Contact(DragSelectOption& option, bool enter);
    void Settle();

    platform::WeakRef<platform::Image> _image;
    platform::WeakRef<platform::BoxCollider2D> _boxCollider2D;
    bool _baseTaken = false;
    platform::Vec2 _restAnchor{};  // its anchored position in baseLayout
    bool _usable = true;    // between EnableUIElement and DisableUIElement
    bool _dragging = false;
    bool _moving = false;  // inside one move step of a drag
    std::vector<PendingContact> _contacts;
    platform::Tween _move;  // the shrink or the glide home
    platform::Tween _hint;
};

}  // namespace sv
