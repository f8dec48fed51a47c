#include "services/game_services_manager.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/gameservices/game_services.hpp"
#include "platform/scene/handle.hpp"
#include "services/game_services_ids.hpp"

namespace sv {
namespace {

namespace gs = platform::gameservices;

// A score's text read as a plain decimal integer (an optional sign, digits).
std::optional<std::int64_t> ParseDecimal(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

GameServicesManager::GameServicesManager() {
    // Each completed tier reveals the next one: right answers, then games played.
    const std::string* answers[] = {
        &GameServicesIds::achievement_diligent_student,        &GameServicesIds::achievement_surpassing_the_master,
        &GameServicesIds::achievement_surpassing_artificial_intelligence,
        &GameServicesIds::achievement_neural_network_mentor,   &GameServicesIds::achievement_embodiment_of_knowledge,
        &GameServicesIds::achievement_infinite_eternity,
    };
    const std::string* games[] = {
        &GameServicesIds::achievement_rookie_player,      &GameServicesIds::achievement_intermediate_player,
        &GameServicesIds::achievement_advanced_player,    &GameServicesIds::achievement_experienced_player,
        &GameServicesIds::achievement_expert_player,      &GameServicesIds::achievement_master_player,
        &GameServicesIds::achievement_legend_player,
    };
    for (std::size_t i = 0; i + 1 < std::size(answers); ++i) _achievementsRevealMap[*answers[i]] = *answers[i + 1];
    for (std::size_t i = 0; i + 1 < std::size(games); ++i) _achievementsRevealMap[*games[i]] = *games[i + 1];
}

void GameServicesManager::Init() {
    gs::Current().Activate();
    LoginGameServices();
}

void GameServicesManager::LoginGameServices() { SignIn(); }

void GameServicesManager::SignIn() {
    // The answer may come after this scene is gone.
    platform::WeakRef<GameServicesManager> self(this);
    gs::Current().Authenticate([self](gs::SignInStatus status) {
        if (GameServicesManager* manager = self.Get()) manager->ProcessAuthentication(status);
    });
}

void GameServicesManager::ProcessAuthentication(gs::SignInStatus status) {
    _signInStatus = status;
    if (status != gs::SignInStatus::Success) return;
    const gs::PlayerProfile profile = gs::Current().LocalPlayer();
    _userName = profile.displayName;
    _userID = profile.id;
    _userImageURL = profile.imageUrl;
    RefreshRevealsAchievements();
}

bool GameServicesManager::IsUserAuthenticated() const { return gs::Current().IsAuthenticated(); }

void GameServicesManager::UnlockAchievement(const std::string& achievementId) {
    gs::Current().ReportProgress(achievementId, 100.0, nullptr);
}

void GameServicesManager::RevealAchievement(const std::string& achievementId) {
    gs::Current().ReportProgress(achievementId, 0.0, nullptr);
}

void GameServicesManager::IncrementAchievement(const std::string& achievementId, int points) {
    gs::Current().IncrementAchievement(achievementId, points, nullptr);
}

int GameServicesManager::LeaderboardTotal(const std::optional<gs::LeaderboardScore>& stored, int points) {
    std::int64_t total = points;
    if (stored) {
        const std::optional<std::int64_t> parsed = ParseDecimal(stored->formattedValue);
        const std::int64_t score = parsed ? *parsed : stored->value;
        // Both are far inside 64 bits once held to 32; the sum cannot overflow.
        const std::int64_t held = std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max());
        total = held + points;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GameServicesManager::SendToLeaderboards(const std::string& leaderboardId, int points) {
    // Read the player's own row, then post the new total. The scores arrive
    // through the SDK, which may answer after this scene is gone: the total is
    // posted all the same, since the prize was already taken home.
    gs::Current().LoadScores(
        leaderboardId, gs::LeaderboardStart::PlayerCentered, 1, gs::LeaderboardCollection::Public,
        gs::LeaderboardTimeSpan::AllTime, [leaderboardId, points](gs::LeaderboardScores scores) {
            const int total = LeaderboardTotal(scores.playerScore, points);
            if (gs::GameServicesSdk* sdk = gs::Find()) sdk->ReportScore(total, leaderboardId, nullptr);
        });
}

void GameServicesManager::ShowAchievements() {
    if (IsUserAuthenticated()) {
        gs::Current().ShowAchievementsUI();
    } else {
        LoginGameServices();
    }
}

void GameServicesManager::ShowLeaderboards() {
    if (IsUserAuthenticated()) {
        gs::Current().ShowLeaderboardUI();
    } else {
        LoginGameServices();
    }
}

void GameServicesManager::RefreshRevealsAchievements() {
    platform::WeakRef<GameServicesManager> self(this);
    gs::Current().LoadAchievements([self](std::vector<gs::AchievementState> achievements) {
        GameServicesManager* manager = self.Get();
        if (!manager) return;
        for (const gs::AchievementState& a : achievements) {
            auto next = manager->_achievementsRevealMap.find(a.id);
            if (next != manager->_achievementsRevealMap.end() && a.completed) manager->RevealAchievement(next->second);
        }
    });
}

}  // namespace sv
