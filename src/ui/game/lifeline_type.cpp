#include "ui/game/lifeline_type.hpp"

#include "ui/game/lifeline_buttons.hpp"

namespace sv {

namespace {

struct LifelineClass {
    std::string_view name;
    platform::TypeId id;
};

template <typename T>
LifelineClass ClassOf() {
    return {platform::ShortTypeName<T>(), platform::TypeIdOf<T>()};
}

LifelineClass ClassOf(LifelineType type) {
    switch (type) {
        case LifelineType::AudienceHelp:
            return ClassOf<AudienceHelpLifeline>();
        case LifelineType::CanMakeMistake:
            return ClassOf<CanMakeMistakeLifeline>();
        case LifelineType::ChangeQuestion:
            return ClassOf<ChangeQuestionLifeline>();
        case LifelineType::FiftyFifty:
            return ClassOf<FiftyFiftyLifeline>();
        case LifelineType::FriendHelp:
            return ClassOf<FriendHelpLifeline>();
    }
    return {};
}

}  // namespace

std::string_view LifelineTypeName(LifelineType type) {
    return ClassOf(type).name;
}

platform::TypeId LifelineClassId(LifelineType type) {
    return ClassOf(type).id;
}

std::optional<LifelineType> LifelineTypeFromName(std::string_view name) {
    for (LifelineType type : kLifelineTypes) {
        if (LifelineTypeName(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace sv
