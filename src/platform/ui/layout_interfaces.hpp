#pragma once
// What the layout rebuild asks of components. An ILayoutElement reports its
// minimum, preferred and flexible size per axis (0 = width, 1 = height; a
// negative value means "no opinion"); when several on one object answer, the
// highest priority wins and, within it, the largest value. An
// ILayoutController sets sizes: self controllers (ContentSizeFitter) their
// own object's, group controllers (layout groups) their children's.

namespace platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float MinSize(int /*axis*/) const { return -1.0f; }
    virtual float PreferredSize(int /*axis*/) const { return -1.0f; }
    virtual float FlexibleSize(int /*axis*/) const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    virtual bool ControlsSelf() const { return false; }
};

}  // namespace platform
