#pragma once
// Sizes an object asks of the layout group above it, over what its other
// components say (-1: no opinion); ignoreLayout takes it out of the group.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/layout_interfaces.hpp"

namespace platform {

class LayoutElement : public Named<LayoutElement, Component>, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return 1; }
};

}  // namespace platform
