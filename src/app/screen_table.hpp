#pragma once
// Screens declared, not hand-wired: each scene lists its views, dialogs and
// other templates with their build functions, and the composition loops over
// the lists. A new screen is one row and one build function:
//
//   DialogRow::Of<AboutGameDialog>("AboutGameDialog", BuildAboutGameDialog),
//
// A build function takes the layout record of the orientation the scene runs
// in, so portrait and landscape differ by numbers only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/template_registry.hpp"
#include "platform/scene/type_name.hpp"
#include "ui/common/dialog.hpp"
#include "ui/common/screen_layout.hpp"
#include "ui/common/view.hpp"

namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform

namespace sv::app {

using BuildFunction = std::function<std::unique_ptr<platform::SceneObject>(const ScreenLayout&)>;

// A template by resource path, with the classes its tree carries.
struct TemplateRow {
    std::string path;
    std::vector<platform::TemplateComponentInfo> components{};
    BuildFunction build;

    template <typename... Components>
    static TemplateRow Of(std::string path, BuildFunction build) {
        return {std::move(path),
                {platform::TemplateComponentInfo{platform::TypeIdOf<Components>(),
                                                 platform::ShortTypeName<Components>()}...},
                std::move(build)};
    }
};

// A dialog: its class, its template's name under "Prefabs/UI/Dialogs/", its
// placement and what becomes of it after closing.
struct DialogRow {
    platform::TemplateComponentInfo type;
    std::string name;
    DialogPosition position = DialogPosition::center;
    bool destroyAfterClose = true;
    bool disableAfterClose = true;
    BuildFunction build;

    // Centred and destroyed after closing.
    template <typename T>
    static DialogRow Of(std::string name, BuildFunction build) {
        return {{platform::TypeIdOf<T>(), platform::ShortTypeName<T>()},
                std::move(name),
                DialogPosition::center,
                true,
                true,
                std::move(build)};
    }
    // A side dialog kept for reuse: deactivated after closing, shown again later.
    template <typename T>
    static DialogRow Kept(std::string name, DialogPosition side, BuildFunction build) {
        return {{platform::TypeIdOf<T>(), platform::ShortTypeName<T>()},
                std::move(name),
                side,
                false,
                true,
                std::move(build)};
    }
    std::string Path() const;
};

// A view of the scene: built once for each GUI holder with that holder's
// layout (inactive, on a canvas of its own beneath the dialogs), and handed
// to the holder's views manager (the first row marked initial is shown first).
using ViewBuildFunction = std::function<std::unique_ptr<platform::SceneObject>(const ScreenLayout&)>;
struct ViewRow {
    platform::TemplateComponentInfo type;
    ViewBuildFunction build;
    bool initial = false;

    template <typename T>
    static ViewRow Of(ViewBuildFunction build, bool initial = false) {
        return {{platform::TypeIdOf<T>(), platform::ShortTypeName<T>()}, std::move(build), initial};
    }
};

struct SceneTable {
    std::vector<ViewRow> views{};
    std::vector<DialogRow> dialogs{};
    std::vector<TemplateRow> templates{};
};

// The layout record of an orientation, and of the screen as it is now.
const ScreenLayout& PortraitLayout();
const ScreenLayout& LandscapeLayout();
const ScreenLayout& CurrentLayout();

// The game scene's table.
const SceneTable& GameScreens();
// The menu scene's table.
const SceneTable& MenuScreens();
// The gallery's table.
const SceneTable& GalleryScreens();
// Every scene's table (the shared templates, the menu's, the game's and the gallery's).
const std::vector<const SceneTable*>& AllTables();
// Fills the template registry and the dialogs' name table from every table.
void RegisterScreenTables(platform::Runtime& runtime);

}  // namespace sv::app
