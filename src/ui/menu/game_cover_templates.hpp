#pragma once
// The animated covers of the four collections and their miniatures for the
// opened wheel, drawn at the size the layout record gives them. A cover's
// template path is kGameCoversFolder + "[Game Cover] " + the collection's
// name, its miniature's "[Game Cover Miniature] " + the name.

#include <memory>
#include <string>
#include <string_view>

#include "ui/common/screen_layout.hpp"

namespace platform {
class SceneObject;
}

namespace sv {

std::string GameCoverPath(std::string_view collectionName);
std::string GameCoverMiniaturePath(std::string_view collectionName);

std::unique_ptr<platform::SceneObject> BuildVantorGameCover(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildHistoryGameCover(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildLiteratureGameCover(const ScreenLayout& layout);
std::unique_ptr<platform::SceneObject> BuildMusicGameCover(const ScreenLayout& layout);

// "vantor", "history", "literature" or "music": a round plate with the
// collection's emblem and title; its button drops the choice.
std::unique_ptr<platform::SceneObject> BuildGameCoverMiniature(const ScreenLayout& layout,
                                                               std::string_view collectionName);

}  // namespace sv
