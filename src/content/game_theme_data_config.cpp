#include "content/game_theme_data_config.hpp"

#include <string>

#include "content/collection_name.hpp"
#include "content/record_file.hpp"

namespace sv {

GameThemeDataConfig GameThemeDataConfig::Load(const platform::Resources& resources, std::string_view resourcePath) {
    return FromRecord(RecordFile::Load(resources, resourcePath));
}

GameThemeDataConfig GameThemeDataConfig::FromRecord(const RecordFile& record) {
    const auto& list = record.Array(record.Root(), "gameThemes", "");
    if (list.empty()) record.Fail("gameThemes", "must hold at least one collection");
    std::vector<GameThemeData> themes;
    std::vector<std::string> entries;  // for the id check below
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        std::string entry = "gameThemes[" + std::to_string(i) + "]";
        if (!item.is_object()) record.Fail(entry, "must be an object");
        std::string name = record.String(item, "name", entry);
        entry += " «" + name + "»";
        if (!CollectionName::IsValid(name)) record.Fail(entry, std::string(CollectionName::RULE));
        const int id = record.Int(item, "id", entry);
        std::string description = record.String(item, "description", entry);
        const int totalQuestions = record.Int(item, "totalQuestions", entry);
        if (totalQuestions < 0) record.Fail(entry, "totalQuestions must not be negative");
        const int price = record.Int(item, "price", entry);
        if (price < 0) record.Fail(entry, "price must not be negative");
        std::string cover = record.String(item, "gameCoverTemplate", entry);
        themes.emplace_back(id, std::move(name), std::move(description), totalQuestions, price, std::move(cover));
        entries.push_back(std::move(entry));
    }
    // Ids 0 .. n-1, each once, in any authored order.
    const int count = static_cast<int>(themes.size());
    std::vector<int> seenAt(themes.size(), -1);
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const int id = themes[i].ID();
        if (id < 0 || id >= count) {
            record.Fail(entries[i], "id " + std::to_string(id) + " is outside 0 to " + std::to_string(count - 1) +
                                        "; the ids of the catalogue run 0, 1, 2 ... without gaps");
        }
        auto& seen = seenAt[static_cast<std::size_t>(id)];
        if (seen >= 0) {
            record.Fail(entries[i], "id " + std::to_string(id) + " is already used by " +
                                        entries[static_cast<std::size_t>(seen)]);
        }
        seen = static_cast<int>(i);
    }
    return GameThemeDataConfig(std::move(themes));
}

}  // namespace sv
