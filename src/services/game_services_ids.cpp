#include "services/game_services_ids.hpp"

#include <array>

namespace sv {
namespace {

struct Entry {
    std::string_view name;
    std::string value;
};

constexpr std::size_t kAchievements = 30;

// Achievements first, the leaderboard last.
std::array<Entry, kAchievements + 1>& Table() {
    static std::array<Entry, kAchievements + 1> table{{
        {"achievement_rookie_player", "achievement_rookie_player"},
        {"achievement_intermediate_player", "achievement_intermediate_player"},
        {"achievement_advanced_player", "achievement_advanced_player"},
        {"achievement_experienced_player", "achievement_experienced_player"},
        {"achievement_expert_player", "achievement_expert_player"},
        {"achievement_master_player", "achievement_master_player"},
        {"achievement_legend_player", "achievement_legend_player"},
        {"achievement_diligent_student", "achievement_diligent_student"},
        {"achievement_surpassing_the_master", "achievement_surpassing_the_master"},
        {"achievement_surpassing_artificial_intelligence", "achievement_surpassing_artificial_intelligence"},
        {"achievement_neural_network_mentor", "achievement_neural_network_mentor"},
        {"achievement_embodiment_of_knowledge", "achievement_embodiment_of_knowledge"},
        {"achievement_infinite_eternity", "achievement_infinite_eternity"},
        {"achievement_one_small_step_for_man", "achievement_one_small_step_for_man"},
        {"achievement_experience_is_the_best_teacher", "achievement_experience_is_the_best_teacher"},
        {"achievement_time_is_an_illusion", "achievement_time_is_an_illusion"},
        {"achievement_what_doesnt_kill_us_makes_us_stronger", "achievement_what_doesnt_kill_us_makes_us_stronger"},
        {"achievement_first_milestone", "achievement_first_milestone"},
        {"achievement_second_milestone", "achievement_second_milestone"},
        {"achievement_my_milestone", "achievement_my_milestone"},
        {"achievement_sorvel_vantor", "achievement_sorvel_vantor"},
        {"achievement_expert_vantor", "achievement_expert_vantor"},
        {"achievement_master_vantor", "achievement_master_vantor"},
        {"achievement_classic_vantor", "achievement_classic_vantor"},
        {"achievement_risky_vantor", "achievement_risky_vantor"},
        {"achievement_lets_continue", "achievement_lets_continue"},
        {"achievement_historical_moment", "achievement_historical_moment"},
        {"achievement_bookworm", "achievement_bookworm"},
        {"achievement_music_lover", "achievement_music_lover"},
        {"achievement_taster", "achievement_taster"},
        {"leaderboard_monsieur_vantors", "leaderboard_monsieur_vantors"},
    }};
    return table;
}

std::map<std::string, std::string>& BuyPacks() {
    static std::map<std::string, std::string> packs;
    return packs;
}

const std::string& Value(std::size_t index) { return Table()[index].value; }

// Read from the table itself: this may run before the references below are bound.
const std::string& ValueOf(std::string_view name) {
    for (const Entry& e : Table()) {
        if (e.name == name) return e.value;
    }
    static const std::string none;
    return none;
}

void RefillBuyPacks() {
    BuyPacks() = {
        {"history", ValueOf("achievement_historical_moment")},
        {"literature", ValueOf("achievement_bookworm")},
        {"music", ValueOf("achievement_music_lover")},
    };
}

const std::map<std::string, std::string>& FilledBuyPacks() {
    if (BuyPacks().empty()) RefillBuyPacks();
    return BuyPacks();
}

}  // namespace

const std::string& GameServicesIds::achievement_rookie_player = Value(0);
const std::string& GameServicesIds::achievement_intermediate_player = Value(1);
const std::string& GameServicesIds::achievement_advanced_player = Value(2);
const std::string& GameServicesIds::achievement_experienced_player = Value(3);
const std::string& GameServicesIds::achievement_expert_player = Value(4);
const std::string& GameServicesIds::achievement_master_player = Value(5);
const std::string& GameServicesIds::achievement_legend_player = Value(6);
const std::string& GameServicesIds::achievement_diligent_student = Value(7);
const std::string& GameServicesIds::achievement_surpassing_the_master = Value(8);
const std::string& GameServicesIds::achievement_surpassing_artificial_intelligence = Value(9);
const std::string& GameServicesIds::achievement_neural_network_mentor = Value(10);
const std::string& GameServicesIds::achievement_embodiment_of_knowledge = Value(11);
const std::string& GameServicesIds::achievement_infinite_eternity = Value(12);
const std::string& GameServicesIds::achievement_one_small_step_for_man = Value(13);
const std::string& GameServicesIds::achievement_experience_is_the_best_teacher = Value(14);
const std::string& GameServicesIds::achievement_time_is_an_illusion = Value(15);
const std::string& GameServicesIds::achievement_what_doesnt_kill_us_makes_us_stronger = Value(16);
const std::string& GameServicesIds::achievement_first_milestone = Value(17);
const std::string& GameServicesIds::achievement_second_milestone = Value(18);
const std::string& GameServicesIds::achievement_my_milestone = Value(19);
const std::string& GameServicesIds::achievement_sorvel_vantor = Value(20);
const std::string& GameServicesIds::achievement_expert_vantor = Value(21);
const std::string& GameServicesIds::achievement_master_vantor = Value(22);
const std::string& GameServicesIds::achievement_classic_vantor = Value(23);
const std::string& GameServicesIds::achievement_risky_vantor = Value(24);
const std::string& GameServicesIds::achievement_lets_continue = Value(25);
const std::string& GameServicesIds::achievement_historical_moment = Value(26);
const std::string& GameServicesIds::achievement_bookworm = Value(27);
const std::string& GameServicesIds::achievement_music_lover = Value(28);
const std::string& GameServicesIds::achievement_taster = Value(29);
const std::string& GameServicesIds::leaderboard_monsieur_vantors = Value(30);
const std::map<std::string, std::string>& GameServicesIds::achievement_buy_packs = FilledBuyPacks();

std::vector<std::pair<std::string_view, std::string>> GameServicesIds::All() {
    std::vector<std::pair<std::string_view, std::string>> all;
    for (const Entry& e : Table()) all.emplace_back(e.name, e.value);
    return all;
}

std::vector<std::string> GameServicesIds::AchievementIds() {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < kAchievements; ++i) ids.push_back(Table()[i].value);
    return ids;
}

std::optional<std::string> GameServicesIds::Configure(const std::map<std::string, std::string>& idsByName) {
    for (const auto& [name, id] : idsByName) {
        bool known = false;
        for (const Entry& e : Table()) known = known || e.name == name;
        if (!known) return "no game-services identifier is called " + name;
        if (id.empty()) return "the identifier of " + name + " is empty";
    }
    for (Entry& e : Table()) {
        auto it = idsByName.find(std::string(e.name));
        if (it != idsByName.end()) e.value = it->second;
    }
    RefillBuyPacks();
    return std::nullopt;
}

}  // namespace sv
