// One JSON text read as each kind of authored record: the level, the
// friends, the collection catalogue, the sounds and the achievements. A
// broken record is a ContentError (or the catalogue's error text), never a
// crash.

#include "audio/sounds_record.hpp"
#include "content/content_error.hpp"
#include "content/friends_data.hpp"
#include "content/game_theme_data_config.hpp"
#include "content/level_config.hpp"
#include "content/record_file.hpp"
#include "fuzz_targets.hpp"
#include "platform/gameservices/achievement_catalogue.hpp"

namespace sv::fuzz {
namespace {

template <typename Read>
void Either(Read read) {
    try {
        read();
    } catch (const ContentError& e) {
        Expect(!e.Error().rule.empty(), "a broken record says why");
    }
}

}  // namespace

int JsonRecords(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    const std::string_view text = Text(data, size);
    Either([&] {
        const RecordFile record = RecordFile::Parse("records/fuzz.json", text);
        Either([&] { (void)LevelConfig::FromRecord(record); });
        Either([&] { (void)FriendsData::FromRecord(record); });
        Either([&] { (void)GameThemeDataConfig::FromRecord(record); });
        Either([&] { (void)SoundsRecord::Parse(record); });
    });
    const auto catalogue = platform::gameservices::AchievementCatalogue::Parse(text, "records/achievements.json");
    if (const auto* error = std::get_if<std::string>(&catalogue))
        Expect(!error->empty(), "a broken catalogue says why");
    return 0;
}

}  // namespace sv::fuzz
