#pragma once
// What an object's layout components say about its size on one axis.

namespace platform {

class SceneObject;

class LayoutUtility {
public:
    static float MinSize(const SceneObject& object, int axis);
    static float PreferredSize(const SceneObject& object, int axis);  // never below the minimum
    static float FlexibleSize(const SceneObject& object, int axis);
    // Inactive, or marked ignoreLayout: not placed by a layout group.
    static bool Ignored(const SceneObject& object);
};

}  // namespace platform
