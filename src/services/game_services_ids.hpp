#pragma once
// The identifiers of this game's achievements and leaderboard at the
// game-services console.
//
// Each constant holds, by default, its own name: that is how the local game
// services and records/achievements.json know them. A build for a console
// that issued other identifiers sets them once at start with Configure,
// before any scene reads them.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

class GameServicesIds {
public:
    GameServicesIds() = delete;

    // Achievements.
    static const std::string& achievement_rookie_player;
    static const std::string& achievement_intermediate_player;
    static const std::string& achievement_advanced_player;
    static const std::string& achievement_experienced_player;
    static const std::string& achievement_expert_player;
    static const std::string& achievement_master_player;
    static const std::string& achievement_legend_player;
    static const std::string& achievement_diligent_student;
    static const std::string& achievement_surpassing_the_master;
    static const std::string& achievement_surpassing_artificial_intelligence;
    static const std::string& achievement_neural_network_mentor;
    static const std::string& achievement_embodiment_of_knowledge;
    static const std::string& achievement_infinite_eternity;
    static const std::string& achievement_one_small_step_for_man;
    static const std::string& achievement_experience_is_the_best_teacher;
    static const std::string& achievement_time_is_an_illusion;
    static const std::string& achievement_what_doesnt_kill_us_makes_us_stronger;
    static const std::string& achievement_first_milestone;
    static const std::string& achievement_second_milestone;
    static const std::string& achievement_my_milestone;
    static const std::string& achievement_sorvel_vantor;
    static const std::string& achievement_expert_vantor;
    static const std::string& achievement_master_vantor;
    static const std::string& achievement_classic_vantor;
    static const std::string& achievement_risky_vantor;
    static const std::string& achievement_lets_continue;
    static const std::string& achievement_historical_moment;
    static const std::string& achievement_bookworm;
    static const std::string& achievement_music_lover;
    static const std::string& achievement_taster;

    // The leaderboard: the sum of every prize the player took home.
    static const std::string& leaderboard_monsieur_vantors;

    // Collection name to the achievement its purchase with vantiks unlocks.
    static const std::map<std::string, std::string>& achievement_buy_packs;

    // Every constant: its name and its current identifier, in declaration order.
    static std::vector<std::pair<std::string_view, std::string>> All();
    static std::vector<std::string> AchievementIds();

    // Replaces identifiers by constant name ("achievement_taster" -> "CgkI...").
    // An unknown name or an empty identifier changes nothing and is returned
    // as the error.
    static std::optional<std::string> Configure(const std::map<std::string, std::string>& idsByName);
};

}  // namespace sv
