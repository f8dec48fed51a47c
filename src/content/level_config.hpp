#pragma once
// The level asset: holds the one LevelData of the game, read from
// data/records/level.json.

#include <memory>
#include <string_view>

#include "content/level_data.hpp"
#include "platform/resources/resources.hpp"

namespace sv {

class RecordFile;

class LevelConfig {
public:
    static constexpr std::string_view RESOURCE_PATH = "records/level";

    explicit LevelConfig(std::shared_ptr<sv::LevelData> levelData) : _levelData(std::move(levelData)) {}

    // Reads and checks the record. Throws ContentError naming the field and
    // the rule it breaks: a question count of at least 1, a sum on the money
    // tree for every rung played, fireproof rungs among the rungs played and
    // a timer of at least one second.
    static LevelConfig Load(const platform::Resources& resources, std::string_view resourcePath = RESOURCE_PATH);
    static LevelConfig FromRecord(const RecordFile& record);

    // Shared on purpose: the game scene sets the timer flag on this very
    // object and every holder sees it.
    const std::shared_ptr<sv::LevelData>& LevelData() const { return _levelData; }

private:
    std::shared_ptr<sv::LevelData> _levelData;
};

}  // namespace sv
