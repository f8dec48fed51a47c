#pragma once
// One target of a drag selector: a plate that lights up, shimmers and
// sparkles while the token is over it, and carries the value the choice
// publishes (a rung number in the game, a difficulty name in the menu).
//
// Its trigger area and its sparkles are sized from its rect at the first
// drag, once the layout has placed it.

#include <string>
#include <vector>

#include "platform/resources/sprite.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class BoxCollider2D;
class Image;
class ParticleSystem;
}  // namespace platform

namespace sv {

class DragSelectOption : public platform::Named<DragSelectOption, platform::Component> {
public:
    platform::Sprite optionCommonSprite;
    platform::Sprite optionSelectedSprite;
    std::vector<platform::WeakRef<platform::ParticleSystem>> effects;
    float colliderPaddingXPercents = 100.0f;
    float colliderPaddingYPercents = 100.0f;
    float effectsPaddingX = 4.0f;
    float effectsOffsetX = 0.0f;
    float effectsOffsetY = 0.0f;
    std::string _return_value;

    // The token came over it: the shimmer, the lit look, the sparkles.
    void Selected();
    // The token left it: the resting look, the sparkles stopped and cleared.
    void Deselected();
    // The resting look only (the sparkles are left as they are).
    void SetAsCommon();
    // The trigger area: the rect's size times the paddings (percent).
    void calcColliderSize();
    // Each effect's ring: half the rect's width less effectsPaddingX, at the offsets.
    void calcEffectsSize();
    const std::string& GetReturnValue() const { return _return_value; }

protected:
    void Awake() override;

private:
    void Show(const platform::Sprite& sprite);

    platform::WeakRef<platform::Image> _image;
    platform::WeakRef<platform::BoxCollider2D> _boxCollider2D;
};

}  // namespace sv
