#pragma once
// A GUI holder: the canvas over the scene's views that holds the dialogs and
// slide modals and their dimming layers, with the scene's views manager
// (disabled until the composition root picks this holder).

namespace platform {
class World;
}

namespace sv {
class GUIHolder;
}

namespace sv::app {

struct SceneTable;
struct GuiHolderOptions {
    bool withSlideModals = false;  // the menu's holders carry the slide-modals manager
    bool active = false;           // built inactive unless asked (the root activates one)
    // The scene's views, built under the holder (beneath its dialogs) with the
    // holder's own layout record, and given to its views manager.
    const SceneTable* views = nullptr;
    bool landscape = false;
};

GUIHolder& BuildGuiHolder(platform::World& world, const char* name, const GuiHolderOptions& options = {});

}  // namespace sv::app
