#include "app/gui_holder_builder.hpp"

#include "app/screen_table.hpp"

#include "core/gui_holder.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/ui_kit.hpp"
#include "ui/common/palette.hpp"
#include "ui/common/slide_modals_manager.hpp"
#include "ui/common/views_manager.hpp"

namespace sv::app {

namespace {

constexpr int kDialogsSortingOrder = 100;  // over the views' canvases

namespace kit = platform::kit;

// The shared dimming layer: transparent and letting the pointer through until a dialog opens.
platform::SceneObject& Tint(platform::SceneObject& holder, const char* name) {
    platform::SceneObject& tint = kit::Child(holder, name);
    kit::MakePicture(tint, {.color = palette::Dim, .raycastTarget = true});
    auto& group = tint.AddComponent<platform::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.blocksRaycasts = false;
    return tint;
}

}  // namespace

GUIHolder& BuildGuiHolder(platform::World& world, const char* name, const GuiHolderOptions& options) {
    platform::SceneObject& object = world.CreateObject(name);
    object.SetActive(options.active);
    object.AddComponent<platform::Canvas>().sortingOrder = kDialogsSortingOrder;
    auto& holder = object.AddComponent<GUIHolder>();
    auto& viewsManager = object.AddComponent<ViewsManager>();
    viewsManager.SetEnabled(false);
    if (options.views) {
        // The holder not picked never starts its manager, so its views stay as built: inactive.
        const ScreenLayout& layout = options.landscape ? LandscapeLayout() : PortraitLayout();
        for (const ViewRow& row : options.views->views) {
            platform::SceneObject& built = world.SceneRoot().AddChild(row.build(layout));
            View* view = built.GetComponent<View>();
            if (!view) continue;
            viewsManager.views.emplace_back(view);
            if (row.initial && !viewsManager.initialView.Get()) viewsManager.initialView = view;
        }
    }
    if (options.withSlideModals) object.AddComponent<SlideModalsManager>();
    holder._blackTint = &Tint(object, "BlackTint");
    holder._modalsHolder = &kit::Child(object, "ModalsHolder");
    holder._blackTintSlideModals = &Tint(object, "BlackTintSlideModals");
    holder._slideModalsHolder = &kit::Child(object, "SlideModalsHolder");
    return holder;
}

}  // namespace sv::app
