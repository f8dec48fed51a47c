#pragma once
// The five lifelines. A chosen lifeline is stored, and the game screen
// rebuilds its button, under its lifeline type name: the class name of its
// button component ("FiftyFiftyLifeline"), taken from the type itself.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/scene/type_name.hpp"

namespace sv {

enum class LifelineType : std::int32_t {
    AudienceHelp = 0,
    CanMakeMistake = 1,
    ChangeQuestion = 2,
    FiftyFifty = 3,
    FriendHelp = 4,
};

inline constexpr int kLifelineTypesCount = 5;

// Every lifeline in the order of its value.
inline constexpr LifelineType kLifelineTypes[kLifelineTypesCount] = {
    LifelineType::AudienceHelp, LifelineType::CanMakeMistake, LifelineType::ChangeQuestion,
    LifelineType::FiftyFifty,   LifelineType::FriendHelp,
};

// "AudienceHelpLifeline" … "FriendHelpLifeline".
std::string_view LifelineTypeName(LifelineType type);
// The lifeline whose type name this is, exactly (letter case included); none for any other text.
std::optional<LifelineType> LifelineTypeFromName(std::string_view name);
// The button component's class.
platform::TypeId LifelineClassId(LifelineType type);

}  // namespace sv
