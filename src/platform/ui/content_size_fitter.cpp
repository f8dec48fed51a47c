#include "platform/ui/content_size_fitter.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/layout_utility.hpp"
#include "platform/ui/rect_geometry.hpp"

namespace platform {

void ContentSizeFitter::SetLayout(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::MinSize(Object(), axis)
                                                : LayoutUtility::PreferredSize(Object(), axis);
    RectGeometry::SetSizeWithCurrentAnchors(Object(), axis, size);
}

}  // namespace platform
