#include "platform/scene/template_registry.hpp"

#include "platform/log/log.hpp"

namespace platform {

void TemplateRegistry::Add(TemplateInfo info) {
    for (auto& t : _templates) {
        if (t.path == info.path) {
            t = std::move(info);
            return;
        }
    }
    _templates.push_back(std::move(info));
}

const TemplateInfo* TemplateRegistry::Find(std::string_view path) const {
    for (const auto& t : _templates) {
        if (t.path == path) return &t;
    }
    return nullptr;
}

std::vector<const TemplateInfo*> TemplateRegistry::All() const {
    std::vector<const TemplateInfo*> out;
    for (const auto& t : _templates) out.push_back(&t);
    return out;
}

std::unique_ptr<SceneObject> TemplateRegistry::Build(std::string_view path) const {
    const TemplateInfo* info = Find(path);
    if (!info || !info->build) {
        log::Error("No template at resource path " + std::string(path));
        return nullptr;
    }
    return info->build();
}

SceneObject* TemplateRegistry::Instantiate(std::string_view path, SceneObject& parent) const {
    auto tree = Build(path);
    if (!tree) return nullptr;
    return &parent.AddChild(std::move(tree));
}

}  // namespace platform
