#pragma once
// The collection catalogue asset, read from data/records/collections.json,
// in the order authored.

#include <string_view>
#include <vector>

#include "content/game_theme_data.hpp"
#include "platform/resources/resources.hpp"

namespace sv {

class RecordFile;

class GameThemeDataConfig {
public:
    static constexpr std::string_view RESOURCE_PATH = "records/collections";

    explicit GameThemeDataConfig(std::vector<GameThemeData> gameThemesData)
        : _gameThemesData(std::move(gameThemesData)) {}

    // Reads and checks the record. Throws ContentError when the catalogue is
    // empty, a field is missing or of the wrong type, a name is not a plain
    // collection name, or the ids are not 0, 1, 2 ... n - 1 each once (the id
    // is the collection's place in the carousel and the suffix of its keys).
    static GameThemeDataConfig Load(const platform::Resources& resources,
                                    std::string_view resourcePath = RESOURCE_PATH);
    static GameThemeDataConfig FromRecord(const RecordFile& record);

    const std::vector<GameThemeData>& GameThemesData() const { return _gameThemesData; }

private:
    std::vector<GameThemeData> _gameThemesData;
};

}  // namespace sv
