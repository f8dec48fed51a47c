#include "ui/game/lifelines_manager.hpp"

#include "platform/log/log.hpp"
#include "platform/runtime/runtime.hpp"
#include "ui/game/lifeline_buttons.hpp"
#include "ui/game/lifeline_templates.hpp"
#include "ui/game/lifeline_type.hpp"

namespace sv {

LifelinesManager* LifelinesManager::_instance = nullptr;

LifelinesManager::LifelinesManager() {
    for (LifelineType type : kLifelineTypes) _lifelinesTemplates.push_back(LifelineTemplatePath(type));
    _instance = this;
}

LifelinesManager::~LifelinesManager() {
    if (_instance == this) _instance = nullptr;
}

LifelinesManager::NewLifeline LifelinesManager::GetLifeline(std::string_view lifelineTypeName) const {
    const std::optional<LifelineType> type = LifelineTypeFromName(lifelineTypeName);
    if (!type) {
        platform::log::Error("No lifeline is called \"" + std::string(lifelineTypeName) + "\"");
        NotFound();
        return {};
    }
    switch (*type) {
        case LifelineType::AudienceHelp:
            return GetLifeline<AudienceHelpLifeline>();
        case LifelineType::CanMakeMistake:
            return GetLifeline<CanMakeMistakeLifeline>();
        case LifelineType::ChangeQuestion:
            return GetLifeline<ChangeQuestionLifeline>();
        case LifelineType::FiftyFifty:
            return GetLifeline<FiftyFiftyLifeline>();
        case LifelineType::FriendHelp:
            return GetLifeline<FriendHelpLifeline>();
    }
    NotFound();
    return {};
}

const platform::TemplateInfo* LifelinesManager::GetTemplateByType(platform::TypeId type) const {
    if (!platform::Runtime::HasCurrent()) return nullptr;
    const platform::TemplateRegistry& registry = platform::Runtime::Current().Templates();
    for (const std::string& path : _lifelinesTemplates) {
        const platform::TemplateInfo* info = registry.Find(path);
        if (!info) continue;
        for (const platform::TemplateComponentInfo& component : info->components) {
            if (component.type == type) return info;
        }
    }
    return nullptr;
}

void LifelinesManager::NotFound() {
    platform::log::Error(kNotFound);
}

}  // namespace sv
