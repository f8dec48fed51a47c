#pragma once
// Sizes its own object to what its layout components ask (a layout group's
// children, a label's text), per axis: unconstrained, minimum or preferred.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/layout_interfaces.hpp"

namespace platform {

class ContentSizeFitter : public Named<ContentSizeFitter, Component>, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }
};

}  // namespace platform
