#pragma once
// Places its children one after another (a row or a column) inside its
// padding, with spacing between them; childAlignment says where they sit
// when they do not fill the group. With childControlWidth/Height the group
// sets the children's sizes from their minimum, preferred and flexible sizes
// (childForceExpand makes every child flexible); without, it only moves them.
// Its own minimum and preferred size (children plus padding and spacing)
// feed a ContentSizeFitter or an outer group.

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/layout_interfaces.hpp"
#include "platform/ui/text_anchor.hpp"

namespace platform {

class SceneObject;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void CalculateLayoutInput(int axis) override;
    float MinSize(int axis) const override { return _min[axis]; }
    float PreferredSize(int axis) const override { return _preferred[axis]; }
    float FlexibleSize(int axis) const override { return _flexible[axis]; }
    void SetLayout(int axis) override;

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    std::vector<SceneObject*> Children() const;
    void ChildSizes(const SceneObject& child, int axis, float& min, float& preferred, float& flexible) const;
    float StartOffset(int axis, float requiredWithoutPadding) const;
    void Place(SceneObject& child, int axis, float pos, float size, bool setSize) const;

    bool _vertical;
    float _min[2] = {0, 0}, _preferred[2] = {0, 0}, _flexible[2] = {0, 0};
};

class HorizontalLayoutGroup : public Named<HorizontalLayoutGroup, LayoutGroup> {
public:
    HorizontalLayoutGroup() : Named(false) {}
};

class VerticalLayoutGroup : public Named<VerticalLayoutGroup, LayoutGroup> {
public:
    VerticalLayoutGroup() : Named(true) {}
};

}  // namespace platform
