#pragma once
// Object templates registered under their resource path
// ("Prefabs/UI/Dialogs/[Modal] Simple TEST") with metadata on the components
// they carry, so "the first template whose component is of class T" needs no
// build. Copying a template builds a fresh object tree.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.hpp"
#include "platform/scene/type_name.hpp"

namespace platform {

struct TemplateComponentInfo {
    TypeId type;
    std::string_view name;
};

struct TemplateInfo {
    std::string path;
    std::vector<TemplateComponentInfo> components;
    std::function<std::unique_ptr<SceneObject>()> build;

    template <typename T>
    bool HasComponent() const {
        for (const auto& c : components) {
            if (c.type == TypeIdOf<T>()) return true;
        }
        return false;
    }
};

class TemplateRegistry {
public:
    // Components... names the classes the template's tree carries.
    template <typename... Components>
    void Register(std::string path, std::function<std::unique_ptr<SceneObject>()> build) {
        TemplateInfo info{std::move(path), {TemplateComponentInfo{TypeIdOf<Components>(), ShortTypeName<Components>()}...},
                          std::move(build)};
        Add(std::move(info));
    }
    void Add(TemplateInfo info);

    const TemplateInfo* Find(std::string_view path) const;
    bool Has(std::string_view path) const { return Find(path) != nullptr; }
    std::vector<const TemplateInfo*> All() const;

    template <typename T>
    const TemplateInfo* FirstWithComponent(std::string_view pathPrefix = {}) const {
        for (const auto& t : _templates) {
            if (t.path.starts_with(pathPrefix) && t.HasComponent<T>()) return &t;
        }
        return nullptr;
    }

    // Builds a fresh copy and places it under parent (the copy is then live
    // when the parent is). Returns nullptr, and logs, for an unknown path.
    SceneObject* Instantiate(std::string_view path, SceneObject& parent) const;
    // Builds a fresh detached copy.
    std::unique_ptr<SceneObject> Build(std::string_view path) const;

private:
    std::vector<TemplateInfo> _templates;
};

}  // namespace platform
