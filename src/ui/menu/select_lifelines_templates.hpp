#pragma once
// The lifeline and difficulty selection's screen: a back button and the
// title, the three chosen sockets on a panel, the line saying what to do,
// the five home sockets with the lifelines' names, and the difficulty
// selector with a note under each of its targets. The lifelines themselves
// are the lifeline buttons' templates, placed by the view when it starts.

#include <memory>
#include <string_view>

#include "ui/common/screen_layout.hpp"
#include "ui/game/lifeline_type.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

// The lifelines in their home sockets, left to right and row by row.
inline constexpr LifelineType kHomeLifelineOrder[kLifelineTypesCount] = {
    LifelineType::FiftyFifty,     LifelineType::AudienceHelp,   LifelineType::FriendHelp,
    LifelineType::ChangeQuestion, LifelineType::CanMakeMistake,
};

// The name a player knows a lifeline by ("50 на 50").
std::string_view LifelineTitle(LifelineType type);

std::unique_ptr<platform::SceneObject> BuildSelectLifelinesView(const ScreenLayout& layout);

}  // namespace sv
