#pragma once
// What the game-services console would know of this game: every achievement
// (title, description, step total of the incremental ones, hidden or not) and
// the leaderboards. The local SDK reads it from records/achievements.json.

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::gameservices {

struct AchievementDefinition {
    std::string id;
    std::string title;
    std::string description;
    bool incremental = false;
    int steps = 0;  // incremental ones: the steps that complete it
    bool hidden = false;
};

struct LeaderboardDefinition {
    std::string id;
    std::string title;
    std::string description;
};

class AchievementCatalogue {
public:
    std::vector<AchievementDefinition> achievements;
    std::vector<LeaderboardDefinition> leaderboards;

    const AchievementDefinition* FindAchievement(std::string_view id) const;
    const LeaderboardDefinition* FindLeaderboard(std::string_view id) const;

    // The catalogue, or the fault as "FILE: ENTRY: RULE" (fileName is how the
    // file is named in that text).
    static std::variant<AchievementCatalogue, std::string> Parse(std::string_view json, std::string_view fileName);
    static std::variant<AchievementCatalogue, std::string> Load(const std::filesystem::path& file,
                                                                std::string_view fileName);
};

}  // namespace platform::gameservices
