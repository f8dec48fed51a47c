#pragma once
// The collection selection's templates, built for one orientation's layout
// record: the view with its carousel, wheel and balance, the plain cover and
// miniature of a collection that has no template of its own, and the
// about-lifelines dialog. Objects are named after the fields that point at
// them.

#include <memory>
#include <string>
#include <string_view>

#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

class GameThemeData;

inline constexpr std::string_view kGameCoversFolder = "Prefabs/UI/GameCovers/";

std::unique_ptr<platform::SceneObject> BuildSelectGameView(const ScreenLayout& layout);
// A cover of the game's look: the collection's title and description.
std::unique_ptr<platform::SceneObject> BuildPlainGameCover(const GameThemeData& collection,
                                                           const SelectGameLayout& layout);
// A round miniature with the collection's title; its button drops the choice.
std::unique_ptr<platform::SceneObject> BuildPlainGameCoverMiniature(const std::string& collectionName, float size);
std::unique_ptr<platform::SceneObject> BuildAboutLifelinesDialog(const ScreenLayout& layout);

// The title a player reads for a collection name ("history" -> "История");
// a name the game does not know is shown as it is.
std::string CollectionTitle(std::string_view name);

}  // namespace sv
