#pragma once
// The lifeline buttons' templates: one per lifeline, under
// "Prefabs/UI/Lifelines/" + its type name, each a plate with the lifeline's
// icon, its Lifeline component (carried disabled, so the menu can show it
// without using it; the lifelines manager enables its copies) and a
// LifelineElement. The root is named after the type name, the icon "Icon".

#include <memory>
#include <string>
#include <string_view>

#include "ui/common/screen_layout.hpp"
#include "ui/game/lifeline_type.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

inline constexpr std::string_view kLifelinesFolder = "Prefabs/UI/Lifelines/";

std::string LifelineTemplatePath(LifelineType type);

std::unique_ptr<platform::SceneObject> BuildLifelineButton(const ScreenLayout& layout, LifelineType type);

}  // namespace sv
