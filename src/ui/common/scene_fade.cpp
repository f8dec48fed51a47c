#include "ui/common/scene_fade.hpp"

#include "platform/scene/handle.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/palette.hpp"

namespace sv {

SceneFade& SceneFade::Build(platform::World& world) {
    platform::SceneObject& object = world.CreateObject("SceneFade");
    object.AddComponent<platform::Canvas>().sortingOrder = kSortingOrder;
    auto& group = object.AddComponent<platform::CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    platform::SceneObject& layer = platform::kit::Child(object, "Layer", platform::kit::Fill());
    platform::kit::MakePicture(layer, {.color = palette::Background});
    return object.AddComponent<SceneFade>();
}

void SceneFade::Start() {
    auto* group = Object().GetComponent<platform::CanvasGroup>();
    if (!group) return;
    group->SetAlpha(1.0f);
    platform::WeakRef<SceneFade> self(*this);
    platform::Tween::Fade(*group, 0.0f, kDuration)
        .SetEase(platform::Ease::OutQuad)
        .OnComplete([self] {
            if (SceneFade* fade = self.Get()) fade->Object().SetActive(false);
        });
}

}  // namespace sv
