#include "ui/game/stretched_face.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace sv {

void StretchedFace::SetLayout(int axis) {
    if (axis != 1 || !(_designHeight > 0)) return;
    const platform::SceneObject* parent = Object().Parent();
    if (!parent) return;
    platform::RectTransform& t = Object().Transform();
    t.anchorMin = {0.0f, 0.5f};
    t.anchorMax = {1.0f, 0.5f};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {0.0f, 0.0f};
    t.sizeDelta = {0.0f, _designHeight};
    t.localScale = {1.0f, platform::RectGeometry::Size(*parent).y / _designHeight};
}

}  // namespace sv
