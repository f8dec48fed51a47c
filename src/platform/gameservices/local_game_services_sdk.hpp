#pragma once
// The local game-services SDK: everything a console-backed service would keep,
// kept on this machine instead.
//
// The player is the system user (display name from the account, a stable id
// made at the first run, an avatar drawn for the game). Achievements follow
// records/achievements.json: standard ones unlock, incremental ones count
// steps up to their total and unlock there, hidden ones stay hidden until
// revealed or unlocked; counting steps does not reveal. The leaderboard keeps
// the player's best score. All of it lives in gameservices.sqlite3 in the user
// folder and is kept across runs.
//
// Every change is written to the file before the call returns; inside a
// write batch, the changes of all its calls are written together, in one
// transaction, when the batch ends.
//
// Calls answer inside the call. Without a signed-in player every call fails
// (false, an empty list, an invalid score list), as a console service would.
// The built-in screens open over the current scene (LocalServicesScreen);
// each request is also kept, for whoever wants to know what was asked.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/achievement_catalogue.hpp"
#include "platform/gameservices/game_services_sdk.hpp"
#include "platform/gameservices/local_game_services_store.hpp"
#include "platform/gameservices/local_services_screen.hpp"

namespace platform::gameservices {

class LocalGameServicesSdk final : public GameServicesSdk {
public:
    static constexpr const char* kDatabaseFile = "gameservices.sqlite3";
    static constexpr const char* kCatalogueFile = "records/achievements.json";  // in the data folder
    static constexpr const char* kAvatarFile = "art/profile/local_player.png";  // in the data folder, rendered at build time

    // Opens the player's database in userDir and the catalogue in dataDir. A
    // broken catalogue or a database that cannot be opened is logged and
    // leaves the SDK unable to sign in (Problem says why); nothing is thrown.
    LocalGameServicesSdk(std::filesystem::path userDir, std::filesystem::path dataDir);

    void Activate() override { _activated = true; }
    bool IsActivated() const override { return _activated; }
    void Authenticate(std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return _authenticated; }
    PlayerProfile LocalPlayer() const override;

    void ReportProgress(std::string achievementId, double progress, Done done) override;
    void IncrementAchievement(std::string achievementId, int steps, Done done) override;
    void LoadAchievements(std::function<void(std::vector<AchievementState>)> done) override;

    void LoadScores(std::string leaderboardId, LeaderboardStart start, int rowCount, LeaderboardCollection collection,
                    LeaderboardTimeSpan timeSpan, std::function<void(LeaderboardScores)> done) override;
    void ReportScore(std::int64_t score, std::string leaderboardId, Done done) override;

    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    WriteBatch BeginWriteBatch() override;

    // What the two screens show now (empty lines when nobody is signed in).
    ScreenContent AchievementsScreen() const;
    ScreenContent LeaderboardScreen() const;

    // The built-in screens asked for and not yet taken, oldest first.
    const std::vector<BuiltInScreen>& ScreenRequests() const { return _screenRequests; }
    std::vector<BuiltInScreen> TakeScreenRequests();

    // Why signing in fails, when it does.
    const std::optional<std::string>& Problem() const { return _problem; }
    // Null when the catalogue is broken.
    const AchievementCatalogue* Catalogue() const { return _catalogue ? &*_catalogue : nullptr; }
    const std::filesystem::path& UserDir() const { return _userDir; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    // The display name of the system user running the game.
    static std::string SystemUserName();
    // A file:// address for a local file (the path made absolute and escaped).
    static std::string FileUrl(const std::filesystem::path& file);

private:
    // The achievement to change, or null (with a log line) when the call
    // cannot go on.
    const AchievementDefinition* Usable(const std::string& achievementId, const char* call) const;
    void Put(const AchievementDefinition& def, LocalGameServicesStore::AchievementRecord record);
    void OpenScreen(BuiltInScreen screen);

    std::filesystem::path _userDir;
    std::filesystem::path _dataDir;
    std::optional<AchievementCatalogue> _catalogue;
    // Shared with the open write batches, which may end after this SDK.
    std::shared_ptr<LocalGameServicesStore> _store;
    std::optional<std::string> _problem;
    std::string _avatarUrl;
    // Read once: the account database is a file, and the name is asked for
    // with every leaderboard read.
    std::string _playerName;
    bool _activated = false;
    bool _authenticated = false;
    std::vector<BuiltInScreen> _screenRequests;
};

}  // namespace platform::gameservices
