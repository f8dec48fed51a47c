#include "ui/game/lifeline_element.hpp"

#include "platform/scene/scene_object.hpp"
#include "ui/game/lifeline.hpp"

namespace sv {

std::string LifelineElement::getLifelineType() const {
    const Lifeline* lifeline = Object().GetComponent<Lifeline>();
    return lifeline ? std::string(lifeline->TypeName()) : std::string();
}

}  // namespace sv
