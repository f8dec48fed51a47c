#pragma once
// Creates dialogs by type from their templates and keeps the reusable ones.
//
//   auto* dialog = DialogManager::CreateDialog<SimpleDialog>();   // always a new one
//   auto* audience = DialogManager::ShowDialog<AskTheAudienceAsideDialog>();  // the kept one, or a new one
//   dialog->Show();
//
// A dialog type's template lies at "Prefabs/UI/Dialogs/" + its name in the
// name table (each scene's table fills it when the game starts). A dialog
// whose template has destroyAfterClose off is kept in savedDialogs, which
// outlives scene changes; each scene's main view clears it before it makes
// its own kept dialogs.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/handle.hpp"
#include "platform/scene/type_name.hpp"
#include "ui/common/dialog.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

class DialogManager {
public:
    DialogManager() = delete;

    static constexpr std::string_view kTemplateFolder = "Prefabs/UI/Dialogs/";

    // The kept dialog of type T if there is one, else a new one (kept when
    // its template says so). Not shown: the caller calls Show. Null, logged,
    // when T has no usable template.
    template <typename T>
    static T* ShowDialog() {
        for (const auto& saved : SavedDialogs()) {
            if (T* dialog = dynamic_cast<T*>(saved.Get())) return dialog;
        }
        Dialog* created = Create(platform::TypeIdOf<T>(), platform::ShortTypeName<T>(), "Show Dialog");
        if (created && !created->destroyAfterClose) SavedDialogs().emplace_back(created);
        return dynamic_cast<T*>(created);
    }
    // Always a new dialog of type T, never kept.
    template <typename T>
    static T* CreateDialog() {
        return dynamic_cast<T*>(Create(platform::TypeIdOf<T>(), platform::ShortTypeName<T>(), "Create Dialog"));
    }
    static void ClearSavedDialogs();
    // The kept dialogs still alive.
    static std::size_t SavedCount();

    // The name table: dialog type to template name.
    template <typename T>
    static void RegisterName(std::string name) {
        RegisterName(platform::TypeIdOf<T>(), std::move(name));
    }
    static void RegisterName(platform::TypeId type, std::string name);
    static std::string TemplatePath(platform::TypeId type);

    // The GUI holder's object and its modals container (null without one).
    static platform::SceneObject* GUIHolder();
    static platform::SceneObject* ModalsHolder();
    // The topmost dialog on show (opening or open) of the running scene, or null.
    static Dialog* Topmost();

private:
    static std::vector<platform::WeakRef<Dialog>>& SavedDialogs();
    static Dialog* Create(platform::TypeId type, std::string_view typeName, std::string_view operation);
};

}  // namespace sv
