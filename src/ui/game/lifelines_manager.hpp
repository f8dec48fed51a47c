#pragma once
// Makes new lifeline buttons for the game screen from their templates.
// One manager belongs to the game scene; Instance() is the current scene's.
//
//   LifelinesManager::NewLifeline made = LifelinesManager::Instance()->GetLifeline("FiftyFiftyLifeline");
//   if (made) socket.AddChild(std::move(made.object));
//
// The template is the first one in _lifelinesTemplates, in array order, that
// carries the asked class; none is logged ("Inst Lifeline - object not found")
// and gives no button.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/template_registry.hpp"
#include "ui/game/lifeline.hpp"

namespace sv {

class LifelinesManager : public platform::Named<LifelinesManager, platform::Component> {
public:
    static constexpr std::string_view kNotFound = "Inst Lifeline - object not found";

    LifelinesManager();
    ~LifelinesManager() override;

    // The manager of the running scene, or null.
    static LifelinesManager* Instance() { return _instance; }

    // Template paths, one per lifeline class; by default the five shipped ones.
    std::vector<std::string> _lifelinesTemplates;

    // A new button, not yet placed anywhere: its object, and its lifeline
    // component (enabled; it hooks its press when it first runs).
    struct NewLifeline {
        std::unique_ptr<platform::SceneObject> object;
        Lifeline* lifeline = nullptr;
        explicit operator bool() const { return lifeline != nullptr; }
    };

    template <typename T>
    NewLifeline GetLifeline() const {
        const platform::TemplateInfo* found = GetTemplateByType(platform::TypeIdOf<T>());
        std::unique_ptr<platform::SceneObject> copy = found ? found->build() : nullptr;
        T* lifeline = copy ? copy->GetComponentInChildren<T>(true) : nullptr;
        if (!lifeline) {
            NotFound();
            return {};
        }
        lifeline->SetEnabled(true);
        return {std::move(copy), lifeline};
    }
    // By lifeline type name, as stored by the menu.
    NewLifeline GetLifeline(std::string_view lifelineTypeName) const;

private:
    const platform::TemplateInfo* GetTemplateByType(platform::TypeId type) const;
    static void NotFound();

    static LifelinesManager* _instance;
};

}  // namespace sv
