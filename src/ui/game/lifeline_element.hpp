#pragma once
// The marker on a lifeline button that tells the menu which lifeline it is.
// What the menu stores is the class name of the Lifeline component on the
// same object; _lifelineType is authored beside it for the menu's own use.

#include <string>

#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "ui/game/lifeline_type.hpp"

namespace sv {

class LifelineElement : public platform::Named<LifelineElement, platform::Component> {
public:
    LifelineType _lifelineType = LifelineType::AudienceHelp;

    // The lifeline type name ("FiftyFiftyLifeline"); empty when the object carries no lifeline.
    std::string getLifelineType() const;
};

}  // namespace sv
