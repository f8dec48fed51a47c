#include "simulation.hpp"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>

#include <unistd.h>

#include "app/scenes.hpp"
#include "bot.hpp"
#include "content/content_error.hpp"
#include "content/game_theme_data_config.hpp"
#include "content/level_config.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/string_constants.hpp"
#include "platform/ads/ads.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/gameservices/game_services.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/storage/folders.hpp"
#include "platform/storage/sqlite_key_value_store.hpp"

namespace sim {
namespace {

namespace fs = std::filesystem;
using sv::StringConstants;

// With nothing else due, the clock moves on by this much at a time.
constexpr std::int64_t kIdleStepMicros = 1'000'000;
// No game takes a day of game time; one that does has stalled.
constexpr std::int64_t kStalledGameMicros = 24LL * 3600 * 1'000'000;

// A folder of our own for a run without --user-dir, removed at the end. It
// goes in memory where the system has a memory file system: the game writes
// its question rotation on every question and its store on every change, and
// a throwaway run need not wait for a disk.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        const fs::path memory = "/dev/shm";
        const fs::path base = fs::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0
                                  ? memory
                                  : fs::temp_directory_path();
        std::random_device rd;
        _path = base / ("sorvel-vantor-sim-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        fs::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// The game's log lines go to standard error as usual (info lines only when
// asked for) and are counted for the summary.
class LogCounter {
public:
    explicit LogCounter(bool verbose) {
        _previous = platform::log::SetSink([this, verbose](platform::log::Level level, std::string_view line) {
            const char* tag = "info";
            switch (level) {
                case platform::log::Level::Error: ++errors; tag = "error"; break;
                case platform::log::Level::Warning: ++warnings; tag = "warning"; break;
                case platform::log::Level::Info: if (!verbose) return; break;
            }
            std::fprintf(stderr, "%s: %.*s\n", tag, static_cast<int>(line.size()), line.data());
        });
    }
    ~LogCounter() { platform::log::SetSink(std::move(_previous)); }
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;

    std::int64_t errors = 0;
    std::int64_t warnings = 0;

private:
    platform::log::Sink _previous;
};

// Where the SDKs of the run are taken out again, so their databases close
// before a scratch folder is removed.
struct SdkInstall {
    SdkInstall(bool adsOffline, const fs::path& userDir, const fs::path& dataDir) {
        platform::ads::Install(adsOffline ? platform::ads::Mode::Offline : platform::ads::Mode::Local);
        platform::gameservices::InstallLocal(userDir, dataDir);
    }
    ~SdkInstall() {
        platform::ads::Install(std::unique_ptr<platform::ads::AdsSdk>());
        platform::gameservices::Install(std::unique_ptr<platform::gameservices::GameServicesSdk>());
    }
    SdkInstall(const SdkInstall&) = delete;
    SdkInstall& operator=(const SdkInstall&) = delete;
};

fs::path FindData(const SimOptions& options) {
    if (options.dataDir) {
        if (!fs::is_directory(*options.dataDir)) {
            throw OptionError("--data-dir: the folder " + *options.dataDir + " does not exist");
        }
        return *options.dataDir;
    }
    if (auto found = platform::folders::FindDataDir(platform::folders::ExecutableDir())) return *found;
    throw SimError("cannot find the game's data folder beside " + platform::folders::ExecutableDir().string() +
                   " (use --data-dir)");
}

// The collection's id in the catalogue, which the menu stores with its name.
int CollectionId(const platform::Resources& resources, const std::string& name) {
    const sv::GameThemeDataConfig catalogue = sv::GameThemeDataConfig::Load(resources);
    std::string known;
    for (const sv::GameThemeData& theme : catalogue.GameThemesData()) {
        if (theme.Name() == name) return theme.ID();
        known += (known.empty() ? "" : ", ") + theme.Name();
    }
    throw OptionError("--collection: there is no collection '" + name + "' (the catalogue has " + known + ")");
}

void CheckAgainstLevel(const SimOptions& options, int questions) {
    if (options.fireproofRung && *options.fireproofRung > questions) {
        throw OptionError("--fireproof: the level has rungs 1 to " + std::to_string(questions));
    }
    if (options.stopAfter >= questions) {
        throw OptionError("--stop-after: the level is won after rung " + std::to_string(questions) +
                          "; take the money after 1 to " + std::to_string(questions - 1) + " rungs, or 0 never");
    }
}

// What the menu stores before it opens the game scene.
void StoreChoices(platform::KeyValueStore& prefs, const SimOptions& options, int collectionId) {
    prefs.SetString(StringConstants::SELECTED_GAME_COLLECTION, options.collection);
    prefs.SetInt(StringConstants::FOCUSED_GAME_COLLECTION, collectionId);
    prefs.SetString(StringConstants::SELECTED_GAME_HARDNESS, options.risky ? "RiskyGame" : "CommonGame");
    prefs.SetInt(StringConstants::SETTINGS_TIMED_GAME, options.timed ? 1 : 0);
    prefs.SetInt(StringConstants::SETTINGS_MUSIC, options.sound ? 1 : 0);
    for (std::size_t socket = 0; socket < 3; ++socket) {
        const std::string key = std::string(StringConstants::SELECTED_LIFELINE) + std::to_string(socket);
        prefs.SetString(key, socket < options.lifelines.size() ? options.lifelines[socket] : std::string());
    }
    if (options.balance) prefs.SetInt(StringConstants::MONEY, *options.balance);
}

// Runs the clock and the bot until the games are played.
void PlayGames(platform::Runtime& runtime, Bot& bot, int games) {
    auto& scenes = runtime.Scenes();
    const int loadCount = scenes.LoadCount();
    while (static_cast<int>(bot.Results().size()) < games) {
        if (bot.Problem()) throw SimError(*bot.Problem());
        if (scenes.LoadCount() != loadCount || scenes.ActiveSceneName() != StringConstants::GAME_SCENE_NAME) {
            throw SimError("the game scene went back to the menu at " + bot.Situation() +
                           " (the log lines above say why)");
        }
        const std::int64_t now = runtime.NowMicros();
        const std::optional<std::int64_t> due = bot.NextActionMicros();
        if (due && *due <= now && !scenes.HasPendingLoad()) {
            bot.ActIfDue(now);
            continue;
        }
        if (!due && runtime.Routines().NextDueMicros(runtime.FrameMicros()) < 0 && !scenes.HasPendingLoad()) {
            throw SimError("the game stalled: nothing is due any more (" + bot.Situation() + ")");
        }
        runtime.RunFrameAtNextDue(due ? std::max<std::int64_t>(*due - now, 1) : kIdleStepMicros);
        if (runtime.NowMicros() - bot.GameStartedMicros() > kStalledGameMicros) {
            throw SimError("the game stalled: " + bot.Situation() + " for a day of game time");
        }
    }
}

nlohmann::ordered_json Settings(const SimOptions& o) {
    nlohmann::ordered_json s;
    s["seed"] = o.seed;
    s["accuracy"] = o.accuracy;
    s["difficulty"] = o.risky ? "risky" : "common";
    if (o.risky) s["fireproof"] = o.fireproofRung ? nlohmann::ordered_json(*o.fireproofRung) : "random";
    s["lifelines"] = o.lifelines;
    s["lifelineRate"] = o.lifelineRate;
    s["stopAfter"] = o.stopAfter;
    s["timeoutRate"] = o.timeoutRate;
    s["sponsor"] = o.sponsor == SponsorPolicy::Accept ? "accept" : "decline";
    s["thinkSeconds"] = o.thinkSeconds;
    s["chatSeconds"] = o.chatSeconds;
    s["timed"] = o.timed;
    s["sound"] = o.sound;
    s["collection"] = o.collection;
    s["ads"] = o.adsOffline ? "offline" : "local";
    return s;
}

nlohmann::ordered_json Summarise(const SimOptions& options, const Bot& bot, int balanceBefore, int balanceAfter,
                                 const LogCounter& log, std::uint64_t frames, double wallSeconds) {
    std::int64_t wins = 0, losses = 0, stops = 0, timeOuts = 0, prizeTotal = 0, rungs = 0, gameMicros = 0;
    std::map<int, std::int64_t> prizes;
    for (const GameResult& r : bot.Results()) {
        switch (r.ending) {
            case Ending::Won: ++wins; break;
            case Ending::Lost: ++losses; break;
            case Ending::Stopped: ++stops; break;
            case Ending::TimedOut: ++timeOuts; break;
            case Ending::None: break;
        }
        prizeTotal += r.prize;
        ++prizes[r.prize];
        rungs += r.rungsAnswered;
        gameMicros += r.gameMicros;
    }
    const auto games = static_cast<std::int64_t>(bot.Results().size());
    const BotTally& t = bot.Tally();

    nlohmann::ordered_json j;
    j["games"] = games;
    j["wins"] = wins;
    j["losses"] = losses;
    j["stops"] = stops;
    j["timeOuts"] = timeOuts;
    j["prizeTotal"] = prizeTotal;
    j["prizes"] = nlohmann::ordered_json::array();
    for (const auto& [prize, count] : prizes) j["prizes"].push_back({{"prize", prize}, {"games", count}});
    j["balanceBefore"] = balanceBefore;
    j["balanceAfter"] = balanceAfter;
    // The wallet stops at the largest 32-bit balance rather than wrapping.
    j["walletSaturated"] = balanceAfter == INT_MAX && balanceBefore + prizeTotal > INT_MAX;
    j["meanRungsAnswered"] = games ? static_cast<double>(rungs) / static_cast<double>(games) : 0.0;
    j["answers"] = t.answers;
    j["rightAnswers"] = t.rightAnswers;
    j["shieldedMistakes"] = t.shieldedMistakes;
    j["lifelinesUsed"] = nlohmann::ordered_json::object();
    for (const auto& [type, count] : t.lifelinesUsed) j["lifelinesUsed"][type] = count;
    j["sponsorOffers"] = t.sponsorOffers;
    j["sponsorSaves"] = t.sponsorSaves;
    j["sponsorVideoFailures"] = t.sponsorVideoFailures;
    j["gameSeconds"] = static_cast<double>(gameMicros) / 1e6;
    j["frames"] = frames;  // the clock jumps from one due moment to the next
    j["logErrors"] = log.errors;
    j["logWarnings"] = log.warnings;
    j["wallSeconds"] = wallSeconds;
    j["gamesPerSecond"] = wallSeconds > 0 ? static_cast<double>(games) / wallSeconds : 0.0;
    j["settings"] = Settings(options);
    return j;
}

}  // namespace

nlohmann::ordered_json RunSimulation(const SimOptions& options) {
    LogCounter log(options.verbose);
    platform::EngineRandom::Seed(options.seed);

    const fs::path dataDir = FindData(options);
    std::optional<ScratchFolder> scratch;
    fs::path userDir;
    if (options.userDir) {
        userDir = *options.userDir;
    } else {
        scratch.emplace();
        userDir = scratch->Path();
    }
    if (auto problem = platform::folders::PrepareUserDir(userDir)) throw SimError(*problem);

    std::unique_ptr<platform::KeyValueStore> store;
    try {
        store = std::make_unique<platform::SqliteKeyValueStore>(userDir / "prefs.sqlite3");
    } catch (const std::exception& e) {
        throw SimError(e.what());
    }

    nlohmann::ordered_json summary;
    {
        SdkInstall sdks(options.adsOffline, userDir, dataDir);
        platform::RuntimeConfig config;
        config.store = std::move(store);
        config.userDir = userDir;
        config.dataDir = dataDir;
        config.virtualClock = true;
        config.headless = true;
        platform::Runtime runtime(std::move(config));
        sv::app::RegisterScenes(runtime);

        int collectionId = 0;
        try {
            collectionId = CollectionId(runtime.Res(), options.collection);
            CheckAgainstLevel(options, sv::LevelConfig::Load(runtime.Res()).LevelData()->QuestionsAmount());
        } catch (const sv::ContentError& e) {
            throw SimError(std::string("the game's data cannot be played: ") + e.what());
        }
        StoreChoices(runtime.Prefs(), options, collectionId);
        const int balanceBefore = runtime.Prefs().GetInt(StringConstants::MONEY, 0);

        const auto started = std::chrono::steady_clock::now();
        const std::uint64_t firstFrame = runtime.FrameCount();
        if (!runtime.LoadSceneNow(StringConstants::GAME_SCENE_NAME)) {
            throw SimError("the game scene cannot be built");
        }
        Bot bot(options);
        bot.Attach(*sv::ServiceLocator::Current().Get<sv::EventBus>());
        try {
            PlayGames(runtime, bot, options.games);
        } catch (...) {
            if (runtime.Scenes().ActiveSceneName() == StringConstants::GAME_SCENE_NAME) bot.Detach();
            throw;
        }
        bot.Detach();
        const double wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const int balanceAfter = runtime.Prefs().GetInt(StringConstants::MONEY, 0);
        summary = Summarise(options, bot, balanceBefore, balanceAfter, log, runtime.FrameCount() - firstFrame,
                            wallSeconds);
    }
    return summary;
}

}  // namespace sim
