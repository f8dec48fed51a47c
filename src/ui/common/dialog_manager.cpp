#include "ui/common/dialog_manager.hpp"

#include <algorithm>
#include <utility>

#include "core/gui_holder.hpp"
#include "core/service_locator.hpp"
#include "platform/log/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/template_registry.hpp"

namespace sv {
namespace {

struct NameEntry {
    platform::TypeId type;
    std::string name;
};

std::vector<NameEntry>& NameTable() {
    static std::vector<NameEntry> table;
    return table;
}

::sv::GUIHolder* Holder() {
    return ServiceLocator::Current().Get<::sv::GUIHolder>();
}

}  // namespace

std::vector<platform::WeakRef<Dialog>>& DialogManager::SavedDialogs() {
    static std::vector<platform::WeakRef<Dialog>> saved;
    // A dialog whose object is gone (its scene unloaded) counts as absent.
    std::erase_if(saved, [](const platform::WeakRef<Dialog>& d) { return !d.Alive(); });
    return saved;
}

void DialogManager::ClearSavedDialogs() {
    SavedDialogs().clear();
}

std::size_t DialogManager::SavedCount() {
    return SavedDialogs().size();
}

void DialogManager::RegisterName(platform::TypeId type, std::string name) {
    auto& table = NameTable();
    auto it = std::find_if(table.begin(), table.end(), [type](const NameEntry& e) { return e.type == type; });
    if (it != table.end()) {
        it->name = std::move(name);
    } else {
        table.push_back({type, std::move(name)});
    }
}

std::string DialogManager::TemplatePath(platform::TypeId type) {
    for (const NameEntry& e : NameTable()) {
        if (e.type == type && !e.name.empty()) return std::string(kTemplateFolder) + e.name;
    }
    return {};
}

platform::SceneObject* DialogManager::GUIHolder() {
    ::sv::GUIHolder* holder = Holder();
    return holder ? &holder->Object() : nullptr;
}

platform::SceneObject* DialogManager::ModalsHolder() {
    ::sv::GUIHolder* holder = Holder();
    return holder ? holder->_modalsHolder.Get() : nullptr;
}

Dialog* DialogManager::Topmost() {
    platform::SceneObject* holder = ModalsHolder();
    if (!holder) return nullptr;
    const auto& children = holder->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->ActiveInHierarchy() || (*it)->PendingDestroy()) continue;
        if (Dialog* dialog = (*it)->GetComponent<Dialog>(); dialog && dialog->IsOnShow()) return dialog;
    }
    return nullptr;
}

Dialog* DialogManager::Create(platform::TypeId type, std::string_view typeName, std::string_view operation) {
    const std::string path = TemplatePath(type);
    const platform::TemplateRegistry& templates = platform::Runtime::Current().Templates();
    if (path.empty()) {
        platform::log::Error("Can't find prefab type of " + std::string(typeName) +
                             " Did you add it to PrefabDictionary?");
    } else if (!templates.Has(path)) {
        platform::log::Error("Can't find prefab at path " + path);
    }
    platform::SceneObject* modals = ModalsHolder();
    if (path.empty() || !templates.Has(path) || !modals) {
        platform::log::Error(std::string(operation) + " - object not found");
        return nullptr;
    }
    platform::SceneObject* object = templates.Instantiate(path, *modals);
    Dialog* dialog = object ? object->GetComponent<Dialog>() : nullptr;
    if (!dialog) {
        platform::log::Error(std::string(operation) + " - object not found");
        if (object) platform::SceneObject::Destroy(*object);
        return nullptr;
    }
    ::sv::GUIHolder* holder = Holder();
    dialog->Init(modals, holder ? holder->_blackTint.Get() : nullptr);
    return dialog;
}

}  // namespace sv
