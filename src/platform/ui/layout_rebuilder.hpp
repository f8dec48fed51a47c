#pragma once
// Runs the layout of a subtree now: for widths, then for heights (so wrapped
// labels know their width), first each object's size inputs from the leaves
// up, then the sizes and places from the top down. The UI system does this
// for every canvas each frame; call it yourself to read the result at once.

namespace platform {

class SceneObject;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(SceneObject& root);
};

}  // namespace platform
