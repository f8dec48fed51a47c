#pragma once
// A picture that covers its parent while keeping one raster for every size
// of it: laid out at a fixed design height and scaled to the parent's height.
// The game-over panel grows with its quote and its buttons; without this its
// face would be rasterised anew (tens of milliseconds) for every height.

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/ui/layout_interfaces.hpp"

namespace sv {

class StretchedFace : public platform::Named<StretchedFace, platform::Component>, public platform::ILayoutController {
public:
    explicit StretchedFace(float designHeight) : _designHeight(designHeight) {}

    // Runs after the parent's own size is set (the rebuild sizes parents first).
    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }
    float DesignHeight() const { return _designHeight; }

private:
    float _designHeight;
};

}  // namespace sv
