#include "platform/gameservices/local_game_services_sdk.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <variant>

#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"

namespace platform::gameservices {
namespace {

void Answer(const GameServicesSdk::Done& done, bool success) {
    if (done) done(success);
}

}  // namespace

LocalGameServicesSdk::LocalGameServicesSdk(std::filesystem::path userDir, std::filesystem::path dataDir)
    : _userDir(std::move(userDir)), _dataDir(std::move(dataDir)), _playerName(SystemUserName()) {
    auto loaded = AchievementCatalogue::Load(_dataDir / kCatalogueFile, kCatalogueFile);
    if (auto* error = std::get_if<std::string>(&loaded)) {
        _problem = *error;
    } else {
        _catalogue = std::move(std::get<AchievementCatalogue>(loaded));
    }
    if (_userDir.empty()) {
        if (!_problem) _problem = "there is no user folder to keep the player's progress in";
    } else {
        try {
            _store = std::make_shared<LocalGameServicesStore>(_userDir / kDatabaseFile);
        } catch (const std::exception& e) {
            if (!_problem) _problem = e.what();
        }
    }
    if (_problem) log::Error("Game services are unavailable: " + *_problem);

    const std::filesystem::path avatar = _dataDir / kAvatarFile;
    if (std::filesystem::is_regular_file(avatar)) {
        _avatarUrl = FileUrl(avatar);
    } else {
        log::Warning("Game services: the player's avatar " + avatar.string() + " is missing");
    }
}

std::string LocalGameServicesSdk::SystemUserName() {
    if (const passwd* pw = ::getpwuid(::getuid())) {
        // The full name is the first comma-separated field of the account's comment.
        if (pw->pw_gecos) {
            std::string full(pw->pw_gecos);
            full = full.substr(0, full.find(','));
            if (!full.empty()) return full;
        }
        if (pw->pw_name && *pw->pw_name) return pw->pw_name;
    }
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "Игрок";
}

std::string LocalGameServicesSdk::FileUrl(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec).lexically_normal();
    if (ec) absolute = file;
    const std::string path = absolute.generic_string();
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0xF];
        }
    }
    return url;
}

void LocalGameServicesSdk::Authenticate(std::function<void(SignInStatus)> done) {
    SignInStatus status = SignInStatus::Success;
    if (!_activated) {
        log::Warning("Game services: sign-in asked before the SDK was activated");
        status = SignInStatus::InternalError;
    } else if (_problem) {
        status = SignInStatus::InternalError;
    }
    _authenticated = status == SignInStatus::Success;
    if (done) done(status);
}

PlayerProfile LocalGameServicesSdk::LocalPlayer() const {
    if (!_authenticated) return {};
    return PlayerProfile{_playerName, _store->PlayerId(), _avatarUrl};
}

const AchievementDefinition* LocalGameServicesSdk::Usable(const std::string& achievementId, const char* call) const {
    if (!_authenticated) return nullptr;  // a console service refuses quietly too
    const AchievementDefinition* def = _catalogue->FindAchievement(achievementId);
    if (!def)
        log::Warning(std::string("Game services: ") + call + " of an unknown achievement \"" + achievementId + "\"");
    return def;
}

void LocalGameServicesSdk::Put(const AchievementDefinition& def, LocalGameServicesStore::AchievementRecord record) {
    if (record.unlocked) record.revealed = true;  // an unlocked achievement is never hidden
    if (record != _store->Achievement(def.id)) _store->PutAchievement(def.id, record);
}

void LocalGameServicesSdk::ReportProgress(std::string achievementId, double progress, Done done) {
    const AchievementDefinition* def = Usable(achievementId, "progress");
    if (!def || std::isnan(progress) || progress < 0.0) {
        Answer(done, false);
        return;
    }
    auto record = _store->Achievement(def->id);
    record.revealed = true;
    if (def->incremental) {
        const double share = std::min(progress, 100.0) / 100.0;
        const int target = static_cast<int>(std::floor(share * def->steps));
        record.steps = std::max(record.steps, target);
        if (record.steps >= def->steps) record.unlocked = true;
    } else if (progress >= 100.0) {
        record.unlocked = true;
    }
    Put(*def, record);
    Answer(done, true);
}

void LocalGameServicesSdk::IncrementAchievement(std::string achievementId, int steps, Done done) {
    const AchievementDefinition* def = Usable(achievementId, "increment");
    if (!def) {
        Answer(done, false);
        return;
    }
    if (!def->incremental || steps <= 0) {
        log::Warning("Game services: \"" + achievementId + "\" cannot be advanced by " + std::to_string(steps) +
                     (def->incremental ? " steps" : " steps: it is not an incremental achievement"));
        Answer(done, false);
        return;
    }
    auto record = _store->Achievement(def->id);
    const std::int64_t sum = static_cast<std::int64_t>(record.steps) + steps;
    record.steps = static_cast<int>(std::min<std::int64_t>(sum, def->steps));
    if (record.steps >= def->steps) record.unlocked = true;
    Put(*def, record);
    Answer(done, true);
}

void LocalGameServicesSdk::LoadAchievements(std::function<void(std::vector<AchievementState>)> done) {
    std::vector<AchievementState> list;
    if (_authenticated) {
        for (const AchievementDefinition& def : _catalogue->achievements) {
            const auto record = _store->Achievement(def.id);
            AchievementState s;
            s.id = def.id;
            s.title = def.title;
            s.description = def.description;
            s.incremental = def.incremental;
            s.totalSteps = def.incremental ? def.steps : 0;
            s.currentSteps = def.incremental ? record.steps : 0;
            s.hidden = def.hidden;
            s.revealed = !def.hidden || record.revealed || record.unlocked;
            s.completed = record.unlocked;
            list.push_back(std::move(s));
        }
    }
    if (done) done(std::move(list));
}

void LocalGameServicesSdk::LoadScores(std::string leaderboardId, LeaderboardStart, int rowCount, LeaderboardCollection,
                                      LeaderboardTimeSpan, std::function<void(LeaderboardScores)> done) {
    // One player with one score: every start, collection and time span reads it.
    LeaderboardScores result;
    result.leaderboardId = leaderboardId;
    if (_authenticated && _catalogue->FindLeaderboard(leaderboardId)) {
        result.valid = true;
        if (auto score = _store->Score(leaderboardId)) {
            LeaderboardScore row;
            row.playerId = _store->PlayerId();
            row.playerName = _playerName;
            row.value = *score;
            row.formattedValue = std::to_string(*score);
            row.rank = 1;
            result.playerScore = row;
            if (rowCount > 0) result.scores.push_back(row);
        }
    } else if (_authenticated) {
        log::Warning("Game services: scores of an unknown leaderboard \"" + leaderboardId + "\"");
    }
    if (done) done(std::move(result));
}

void LocalGameServicesSdk::ReportScore(std::int64_t score, std::string leaderboardId, Done done) {
    if (!_authenticated) {
        Answer(done, false);
        return;
    }
    if (!_catalogue->FindLeaderboard(leaderboardId)) {
        log::Warning("Game services: a score for an unknown leaderboard \"" + leaderboardId + "\"");
        Answer(done, false);
        return;
    }
    const auto best = _store->Score(leaderboardId);
    if (!best || score > *best) _store->PutScore(leaderboardId, score);
    Answer(done, true);
}

WriteBatch LocalGameServicesSdk::BeginWriteBatch() {
    if (!_store) return {};
    _store->BeginBatch();
    return WriteBatch([store = std::weak_ptr<LocalGameServicesStore>(_store)] {
        if (auto open = store.lock()) open->EndBatch();
    });
}

void LocalGameServicesSdk::ShowAchievementsUI() {
    OpenScreen(BuiltInScreen::Achievements);
}

void LocalGameServicesSdk::ShowLeaderboardUI() {
    OpenScreen(BuiltInScreen::Leaderboards);
}

void LocalGameServicesSdk::OpenScreen(BuiltInScreen screen) {
    if (!_authenticated) return;  // a console service shows nothing to nobody
    _screenRequests.push_back(screen);
    if (!Runtime::HasCurrent()) return;
    LocalServicesScreen::Open(Runtime::Current().GetWorld(),
                              screen == BuiltInScreen::Achievements ? AchievementsScreen() : LeaderboardScreen());
}

ScreenContent LocalGameServicesSdk::AchievementsScreen() const {
    ScreenContent content;
    content.heading = "Достижения";
    content.emptyText = "Войдите в игровой профиль, чтобы увидеть достижения.";
    if (!_authenticated) return content;
    int unlocked = 0;
    for (const AchievementDefinition& def : _catalogue->achievements) {
        const auto record = _store->Achievement(def.id);
        ScreenLine line;
        if (record.unlocked) {
            ++unlocked;
            line.state = "Получено";
            line.done = true;
        } else if (def.incremental) {
            line.state = LocalServicesScreen::Number(record.steps) + " из " + LocalServicesScreen::Number(def.steps);
        } else {
            line.state = "Не получено";
        }
        if (def.hidden && !record.revealed && !record.unlocked) {
            line.title = "Скрытое достижение";
            line.detail = "Подробности откроются позже.";
            line.state.clear();  // not even its progress is told
        } else {
            line.title = def.title;
            line.detail = def.description;
        }
        content.lines.push_back(std::move(line));
    }
    content.note = "Получено " + std::to_string(unlocked) + " из " + std::to_string(_catalogue->achievements.size());
    return content;
}

ScreenContent LocalGameServicesSdk::LeaderboardScreen() const {
    ScreenContent content;
    content.heading = "Таблицы рекордов";
    content.emptyText =
        _authenticated ? "Таблиц рекордов пока нет." : "Войдите в игровой профиль, чтобы увидеть таблицы рекордов.";
    if (!_authenticated) return content;
    const std::string& name = _playerName;
    content.note = "Игрок: " + name;
    for (const LeaderboardDefinition& board : _catalogue->leaderboards) {
        ScreenLine line;
        line.title = board.title;
        line.detail = board.description;
        if (auto score = _store->Score(board.id)) {
            line.state = "1. " + name + " — " + LocalServicesScreen::Number(*score);
            line.done = true;
        } else {
            line.state = "Пока без результата";
        }
        content.lines.push_back(std::move(line));
    }
    return content;
}

std::vector<BuiltInScreen> LocalGameServicesSdk::TakeScreenRequests() {
    std::vector<BuiltInScreen> taken;
    taken.swap(_screenRequests);
    return taken;
}

}  // namespace platform::gameservices
