#include "ui/game/drag_select_option.hpp"

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "core/service_locator.hpp"
#include "platform/fx/particle_system.hpp"
#include "platform/physics2d/box_collider_2d.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace sv {

void DragSelectOption::Awake() {
    _image = Object().GetComponent<platform::Image>();
    _boxCollider2D = Object().GetComponent<platform::BoxCollider2D>();
}

void DragSelectOption::Selected() {
    Show(optionSelectedSprite);
    for (const auto& ref : effects) {
        if (platform::ParticleSystem* fx = ref.Get()) fx->Play();
    }
    if (SoundManager* sound = ServiceLocator::Current().Get<SoundManager>()) {
        sound->PlayOneShot(SoundGroups::PARTICLES_SHIMMERING);
    }
}

void DragSelectOption::Deselected() {
    Show(optionCommonSprite);
    for (const auto& ref : effects) {
        if (platform::ParticleSystem* fx = ref.Get()) fx->Stop(true);
    }
}

void DragSelectOption::SetAsCommon() { Show(optionCommonSprite); }

void DragSelectOption::calcColliderSize() {
    platform::BoxCollider2D* area = _boxCollider2D.Get();
    if (!area) return;
    const platform::Vec2 size = platform::RectGeometry::Size(Object());
    area->size = platform::Vec2{size.x * colliderPaddingXPercents / 100.0f, size.y * colliderPaddingYPercents / 100.0f};
}

void DragSelectOption::calcEffectsSize() {
    const float width = platform::RectGeometry::Size(Object()).x;
    for (const auto& ref : effects) {
        platform::ParticleSystem* fx = ref.Get();
        if (!fx) continue;
        fx->radius = width * 0.5f - effectsPaddingX;
        fx->Object().Transform().anchoredPosition = {effectsOffsetX, effectsOffsetY};
    }
}

void DragSelectOption::Show(const platform::Sprite& sprite) {
    if (platform::Image* image = _image.Get()) image->sprite = sprite;
}

}  // namespace sv
