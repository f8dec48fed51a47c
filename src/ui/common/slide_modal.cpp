#include "ui/common/slide_modal.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/layout_rebuilder.hpp"
#include "platform/ui/rect_geometry.hpp"
#include "ui/common/slide_modals_manager.hpp"

namespace sv {

void SlideModal::Init(platform::SceneObject* blackTint) {
    _blackTint = blackTint;
    if (platform::Button* button = closeButton.Get()) {
        button->onClick.AddListener([] { SlideModalsManager::CloseCurrent(); }, platform::Token(this));
    }
    if (blackTint) {
        auto* group = blackTint->GetComponent<platform::CanvasGroup>();
        if (!group) group = &blackTint->AddComponent<platform::CanvasGroup>();
        group->alpha = 0.0f;
        group->blocksRaycasts = false;
    }
    // Measured before the anchors change, as laid out now.
    const float width = Width();
    platform::RectTransform& t = Object().Transform();
    if (slideSide == SlideSide::fromRight) {
        t.anchorMin = {1.0f, 0.0f};
        t.anchorMax = {1.0f, 1.0f};
        t.pivot = {1.0f, 0.5f};
        t.anchoredPosition = {width, 0.0f};
    } else {
        t.anchorMin = {0.0f, 0.0f};
        t.anchorMax = {1.0f, 1.0f};
        t.pivot = {0.0f, 0.5f};
        t.anchoredPosition = {-width, 0.0f};
    }
}

void SlideModal::Show() {
    if (slideSide == SlideSide::fromRight) Object().Transform().anchoredPosition = {0.0f, 0.0f};
}

void SlideModal::Hide() {
    const float width = platform::RectGeometry::Size(Object()).x;
    Object().Transform().anchoredPosition = {slideSide == SlideSide::fromRight ? width : -width, 0.0f};
}

float SlideModal::Width() {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Object());
    return platform::RectGeometry::Size(Object()).x;
}

void SlideModal::OnDestroy() {
    if (platform::Button* button = closeButton.Get()) button->onClick.RemoveAllListeners();
}

}  // namespace sv
