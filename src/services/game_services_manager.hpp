#pragma once
// The game's wrapper of the game-services SDK, one per scene: sign-in and the
// player's profile, achievements, the leaderboard and the SDK's own screens.
//
// Every call is fire-and-forget: what the SDK answers is not reported to the
// player, and nothing is retried or queued. Calls made while nobody is signed
// in go to the SDK as they are (and fail there).
//
// Hidden tiers of the two achievement ladders are revealed at sign-in, once
// the tier before them is completed: a tier completed now shows its follow-up
// at the next scene start.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/service_locator.hpp"
#include "platform/gameservices/game_services_sdk.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class GameServicesManager : public platform::Named<GameServicesManager, platform::Component>, public IService {
public:
    GameServicesManager();

    // Makes the SDK the game's provider of game services, then signs in.
    void Init();
    void LoginGameServices();
    void SignIn();
    void ProcessAuthentication(platform::gameservices::SignInStatus status);

    bool IsUserAuthenticated() const;
    // Empty until a sign-in succeeds.
    const std::string& GetUserName() const { return _userName; }
    const std::string& GetUserID() const { return _userID; }
    const std::string& GetUserImageURL() const { return _userImageURL; }
    // The outcome of the last sign-in, when there was one.
    const std::optional<platform::gameservices::SignInStatus>& GetSignInStatus() const { return _signInStatus; }

    void UnlockAchievement(const std::string& achievementId);
    // Makes a hidden achievement visible without progress.
    void RevealAchievement(const std::string& achievementId);
    void IncrementAchievement(const std::string& achievementId, int points);
    // Adds the points to the player's total on the leaderboard. The total
    // stops at the largest 32-bit value instead of wrapping.
    void SendToLeaderboards(const std::string& leaderboardId, int points);

    // The SDK's screens; without a signed-in player only sign-in is started.
    void ShowAchievements();
    void ShowLeaderboards();

    void RefreshRevealsAchievements();

    // Completed tier -> the hidden tier it reveals.
    const std::map<std::string, std::string>& AchievementsRevealMap() const { return _achievementsRevealMap; }

    // The leaderboard total after adding points to the stored score (read
    // from its formatted text, or its value when the text is not a plain
    // decimal number), kept within 32 bits.
    static int LeaderboardTotal(const std::optional<platform::gameservices::LeaderboardScore>& stored, int points);

private:
    std::string _userName;
    std::string _userID;
    std::string _userImageURL;
    std::optional<platform::gameservices::SignInStatus> _signInStatus;
    std::map<std::string, std::string> _achievementsRevealMap;
};

}  // namespace sv
