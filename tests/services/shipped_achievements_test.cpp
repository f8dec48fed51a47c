// The shipped achievement catalogue (records/achievements.json) against the
// rules that advance its achievements: every identifier the game reports has
// an entry of the right kind, the follow-up tiers stay hidden until revealed,
// and each counting achievement's text names the count that completes it.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/gameservices/achievement_catalogue.hpp"
#include "services/game_services_ids.hpp"
#include "services/game_services_manager.hpp"
#include "support/test_runtime.hpp"

namespace {

namespace gs = platform::gameservices;
using Ids = sv::GameServicesIds;

const std::filesystem::path kData = SV_TEST_DATA_DIR;

gs::AchievementCatalogue Shipped() {
    auto loaded = gs::AchievementCatalogue::Load(kData / "records" / "achievements.json", "records/achievements.json");
    if (auto* error = std::get_if<std::string>(&loaded)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<gs::AchievementCatalogue>(loaded);
}

// How the game advances each achievement: by steps (true) or by one unlock.
const std::map<std::string, bool>& AdvancedBySteps() {
    static const std::map<std::string, bool> table = {
        {Ids::achievement_rookie_player, true},
        {Ids::achievement_intermediate_player, true},
        {Ids::achievement_advanced_player, true},
        {Ids::achievement_experienced_player, true},
        {Ids::achievement_expert_player, true},
        {Ids::achievement_master_player, true},
        {Ids::achievement_legend_player, true},
        {Ids::achievement_diligent_student, true},
        {Ids::achievement_surpassing_the_master, true},
        {Ids::achievement_surpassing_artificial_intelligence, true},
        {Ids::achievement_neural_network_mentor, true},
        {Ids::achievement_embodiment_of_knowledge, true},
        {Ids::achievement_infinite_eternity, true},
        {Ids::achievement_one_small_step_for_man, true},
        {Ids::achievement_experience_is_the_best_teacher, true},
        {Ids::achievement_time_is_an_illusion, true},
        {Ids::achievement_what_doesnt_kill_us_makes_us_stronger, false},
        {Ids::achievement_first_milestone, false},
        {Ids::achievement_second_milestone, false},
        {Ids::achievement_my_milestone, false},
        {Ids::achievement_sorvel_vantor, false},
        {Ids::achievement_expert_vantor, false},
        {Ids::achievement_master_vantor, false},
        {Ids::achievement_classic_vantor, false},
        {Ids::achievement_risky_vantor, false},
        {Ids::achievement_lets_continue, false},
        {Ids::achievement_historical_moment, false},
        {Ids::achievement_bookworm, false},
        {Ids::achievement_music_lover, false},
        {Ids::achievement_taster, true},
    };
    return table;
}

// The first number written in a text; digit groups may be split by a space or
// a no-break space ("1 000").
std::optional<long> FirstNumber(const std::string& text) {
    const std::string nbsp = "\xC2\xA0";
    std::string digits;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            ++i;
            continue;
        }
        if (!digits.empty()) {
            std::size_t gap = c == ' ' ? 1 : text.compare(i, nbsp.size(), nbsp) == 0 ? nbsp.size() : 0;
            if (gap != 0 && i + gap < text.size() && text[i + gap] >= '0' && text[i + gap] <= '9') {
                i += gap;
                continue;
            }
            break;
        }
        ++i;
    }
    if (digits.empty()) return std::nullopt;
    return std::stol(digits);
}

TEST(ShippedAchievements, EveryIdentifierHasOneEntryOfTheKindTheGameAdvances) {
    const gs::AchievementCatalogue catalogue = Shipped();
    std::set<std::string> listed;
    for (const auto& a : catalogue.achievements) {
        EXPECT_TRUE(listed.insert(a.id).second) << a.id << " is listed twice";
        EXPECT_TRUE(AdvancedBySteps().contains(a.id)) << a.id << " is not an achievement of the game";
    }
    for (const std::string& id : Ids::AchievementIds()) {
        const gs::AchievementDefinition* a = catalogue.FindAchievement(id);
        ASSERT_NE(a, nullptr) << id << " is missing";
        EXPECT_EQ(a->incremental, AdvancedBySteps().at(id)) << id;
        if (a->incremental) {
            EXPECT_GT(a->steps, 0) << id;
        }
    }
    EXPECT_NE(catalogue.FindLeaderboard(Ids::leaderboard_monsieur_vantors), nullptr);
    // Each purchase achievement is one of the catalogue's.
    for (const auto& [collection, id] : Ids::achievement_buy_packs) {
        EXPECT_NE(catalogue.FindAchievement(id), nullptr) << collection;
    }
}

TEST(ShippedAchievements, OnlyFollowUpTiersAreHiddenAndEachNeedsMoreThanTheTierBefore) {
    testing_support::TestRuntime rt;
    const auto& manager = rt.World().CreateObject("GameServicesManager").AddComponent<sv::GameServicesManager>();
    const std::map<std::string, std::string>& reveals = manager.AchievementsRevealMap();
    std::set<std::string> revealed;
    for (const auto& [tier, next] : reveals) revealed.insert(next);

    const gs::AchievementCatalogue catalogue = Shipped();
    for (const auto& a : catalogue.achievements) {
        // A hidden achievement that nothing reveals could only be found by chance.
        EXPECT_EQ(a.hidden, revealed.contains(a.id)) << a.id;
    }
    // Every tier counts the same events, so a follow-up tier with no more
    // steps would be complete before it is even shown.
    for (const auto& [tier, next] : reveals) {
        const gs::AchievementDefinition* before = catalogue.FindAchievement(tier);
        const gs::AchievementDefinition* after = catalogue.FindAchievement(next);
        ASSERT_NE(before, nullptr) << tier;
        ASSERT_NE(after, nullptr) << next;
        EXPECT_LT(before->steps, after->steps) << tier << " -> " << next;
    }
}

TEST(ShippedAchievements, TextsAreWrittenAndCountingOnesNameTheirStepTotal) {
    const gs::AchievementCatalogue catalogue = Shipped();
    std::set<std::string> titles;
    for (const auto& a : catalogue.achievements) {
        EXPECT_FALSE(a.title.empty()) << a.id;
        EXPECT_TRUE(titles.insert(a.title).second) << a.id << ": the title «" << a.title << "» is taken";
        ASSERT_FALSE(a.description.empty()) << a.id;
        EXPECT_EQ(a.description.back(), '.') << a.id;
        for (const std::string* text : {&a.title, &a.description}) {
            EXPECT_EQ(text->find("  "), std::string::npos) << a.id << ": «" << *text << "»";
            EXPECT_NE(text->front(), ' ') << a.id;
            EXPECT_NE(text->back(), ' ') << a.id;
            for (char c : *text) {
                // Russian texts: a Latin letter here is a typo of a look-alike.
                EXPECT_FALSE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) << a.id << ": «" << *text << "»";
            }
        }
        if (a.incremental) {
            EXPECT_EQ(FirstNumber(a.description), a.steps) << a.id << ": «" << a.description << "»";
        }
    }
}

}  // namespace
