#include "gameplay/game_scene_driver.hpp"

#include <fstream>
#include <stdexcept>

#include <sqlite3.h>

#include "app/scenes.hpp"
#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/string_constants.hpp"
#include "gameplay/game_host.hpp"
#include "gameplay/signal_spawner.hpp"
#include "platform/gameservices/local_game_services_sdk.hpp"
#include "platform/scene/scene_object.hpp"
#include "services/ad_rewards.hpp"
#include "services/ads_controller.hpp"
#include "ui/common/views_manager.hpp"

namespace gameplay_test {

using sc = sv::StringConstants;
namespace fs = std::filesystem;

// The recorders hear every signal before the game does, so the journal keeps
// the order of publication even when one signal sets off the next.
constexpr int kFirst = 1000;

GameSignals::GameSignals(sv::EventBus& bus)
    : level(bus, &journal, kFirst),
      selectFireproof(bus, &journal, kFirst),
      ready(bus, &journal, kFirst),
      started(bus, &journal, kFirst),
      questions(bus, &journal, kFirst),
      ticks(bus, nullptr, kFirst),
      timerFinished(bus, &journal, kFirst),
      correct(bus, &journal, kFirst),
      anyIncorrect(bus, &journal, kFirst),
      milestones(bus, &journal, kFirst),
      sponsorOffers(bus, &journal, kFirst),
      sponsorRewards(bus, &journal, kFirst),
      videoFailures(bus, &journal, kFirst),
      lost(bus, &journal, kFirst),
      answerIncorrect(bus, &journal, kFirst),
      timesUp(bus, &journal, kFirst),
      won(bus, &journal, kFirst),
      complete(bus, &journal, kFirst),
      tookMoney(bus, &journal, kFirst),
      stops(bus, &journal, kFirst),
      prizes(bus, &journal, kFirst),
      moneyChanged(bus, &journal, kFirst),
      hidden(bus, &journal, kFirst),
      audience(bus, &journal, kFirst),
      chats(bus, &journal, kFirst),
      shields(bus, &journal, kFirst),
      shieldsUsed(bus, &journal, kFirst) {}

void GameSignals::Detach() {
    auto detach = [](auto&... recorders) { (recorders.Detach(), ...); };
    detach(level, selectFireproof, ready, started, questions, ticks, timerFinished, correct, anyIncorrect, milestones,
           sponsorOffers, sponsorRewards, videoFailures, lost, answerIncorrect, timesUp, won, complete, tookMoney,
           stops, prizes, moneyChanged, hidden, audience, chats, shields, shieldsUsed);
}

namespace {

// Writes one bank file, or removes it when there is no text.
void WriteBank(const fs::path& banks, int rung, const std::optional<std::string>& text) {
    std::string name = "q";
    name += std::to_string(rung);
    name += ".xml";
    const fs::path file = banks / name;
    fs::remove(file);
    if (!text) return;
    std::ofstream out(file, std::ios::binary);
    out << *text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The shipped data folder, linked entry by entry into `into`, except the
// banks of the collection, which get a folder of their own (linked file by
// file, the replaced ones written there or left out). Returns that folder.
fs::path DataWithOwnBanks(const fs::path& into, const std::string& collection,
                          const std::map<int, std::optional<std::string>>& banks) {
    const fs::path data(SV_TEST_DATA_DIR);
    for (const auto& entry : fs::directory_iterator(data)) {
        if (entry.path().filename() != "questions") {
            fs::create_directory_symlink(entry.path(), into / entry.path().filename());
        }
    }
    const fs::path own = into / "questions" / collection;
    fs::create_directories(own);
    for (const auto& entry : fs::directory_iterator(data / "questions")) {
        if (entry.path().filename() != collection) {
            fs::create_directory_symlink(entry.path(), into / "questions" / entry.path().filename());
        }
    }
    const fs::path shipped = data / "questions" / collection;
    if (fs::is_directory(shipped)) {
        for (const auto& entry : fs::directory_iterator(shipped)) {
            fs::create_symlink(entry.path(), own / entry.path().filename());
        }
    }
    for (const auto& [rung, text] : banks) WriteBank(own, rung, text);
    return own;
}

testing_support::TestRuntimeOptions RuntimeOptions(const GameSceneOptions& options, const fs::path& dataCopy,
                                                   fs::path& banks) {
    testing_support::TestRuntimeOptions out;
    if (options.ownBanks || !options.replacedBanks.empty()) {
        banks = DataWithOwnBanks(dataCopy, options.collection, options.replacedBanks);
        out.dataDir = dataCopy;
    }
    return out;
}

}  // namespace

GameSceneDriver::GameSceneDriver(GameSceneOptions options) : _rt(RuntimeOptions(options, _data.Path(), _banks)) {
    auto& prefs = _rt.Prefs();
    prefs.SetString(sc::SELECTED_GAME_COLLECTION, options.collection);
    prefs.SetInt(sc::FOCUSED_GAME_COLLECTION, options.collectionId);
    const std::string id = std::to_string(options.collectionId);
    if (options.purchased) prefs.SetInt(std::string(sc::GAME_COLLECTION_PURCHASED) + id, 1);
    if (options.trials) prefs.SetInt(std::string(sc::GAME_COLLECTION_TRYING_ATTEMPTS) + id, *options.trials);
    prefs.SetString(sc::SELECTED_GAME_HARDNESS, options.hardness);
    if (options.timed) prefs.SetInt(sc::SETTINGS_TIMED_GAME, *options.timed ? 1 : 0);
    prefs.SetInt(sc::MONEY, options.money);

    sv::app::RegisterScenes(_rt.Runtime());
    if (!_rt.Runtime().LoadSceneNow(sc::GAME_SCENE_NAME)) throw std::runtime_error("GameScene did not load");

    // The views stand in for the game screen; the manager starts them on the
    // first frame.
    sv::ViewsManager* views = sv::ViewsManager::Instance();
    if (!views) throw std::runtime_error("GameScene has no views manager");
    platform::SceneObject& holder = views->Object().CreateChild("Views");
    gameView = &holder.CreateChild("GameView").AddComponent<ProbeView>("GameView");
    gameOver = &holder.CreateChild("GameOverView").AddComponent<ProbeView>("GameOverView");
    views->views = {gameView, gameOver};
    views->initialView = gameView;
    gameOver->onShow = [this] {
        moneyStoredAtGameOver.push_back(StoredMoney());
        prizesAtGameOver.push_back(heard->prizes.Count());
        heard->journal.entries.emplace_back("GameOverView shown");
    };

    heard = std::make_unique<GameSignals>(Bus());
    Bus().Subscribe<sv::RewardSponsorHelpSignal>(this, &GameSceneDriver::OnSponsorRewarded, 0);
    // A load asked for during a frame replaces the scene at its end, after
    // this phase: the last moment the scene's bus is there to leave.
    _leaveHook = _rt.Runtime().AddFrameHook(platform::FramePhase::AfterRoutines, [this] {
        if (_rt.Runtime().Scenes().HasPendingLoad()) LeaveTheScene();
    });
    _rt.RunFrames(1);
}

GameSceneDriver::~GameSceneDriver() {
    _rt.Runtime().RemoveFrameHook(_leaveHook);
    // Nothing of ours may stay on the bus, which goes with the scene.
    LeaveTheScene();
}

void GameSceneDriver::LeaveTheScene() {
    if (_left) return;
    _left = true;
    sv::EventBus& bus = *sv::ServiceLocator::Current().Get<sv::EventBus>();
    bus.Unsubscribe<sv::RewardSponsorHelpSignal>(this, &GameSceneDriver::OnSponsorRewarded);
    heard->Detach();
    gameView = nullptr;
    gameOver = nullptr;
}

namespace {

// The game scene's service of class T, unless the scene has gone.
template <typename T>
T& InScene(bool left) {
    if (left) throw std::runtime_error("the game scene has gone back to the menu");
    return *sv::ServiceLocator::Current().Get<T>();
}

}  // namespace

sv::EventBus& GameSceneDriver::Bus() const { return InScene<sv::EventBus>(_left); }
sv::GameHost& GameSceneDriver::Host() const { return InScene<sv::GameHost>(_left); }
sv::SignalSpawner& GameSceneDriver::Spawner() const { return InScene<sv::SignalSpawner>(_left); }
sv::AdsController& GameSceneDriver::Ads() const { return InScene<sv::AdsController>(_left); }
const std::string& GameSceneDriver::ActiveScene() { return _rt.Runtime().Scenes().ActiveSceneName(); }

int GameSceneDriver::Rung() const { return Host().GetCurrentQuestion(); }

sv::Question& GameSceneDriver::Current() const {
    if (!Host().CurrentQuestion()) throw std::runtime_error("no question on screen");
    return *Host().CurrentQuestion();
}

int GameSceneDriver::RightAnswer() const { return Current().GetRightAnswerID(); }

int GameSceneDriver::WrongAnswer() const {
    const sv::Question& q = Current();
    for (int i = 0; i < 4; ++i) {
        if (!q.IsRightAnswer(i) && !q.IsAnswerHidden(i)) return i;
    }
    throw std::runtime_error("no wrong answer is shown");
}

void GameSceneDriver::Answer(int answerID, bool shielded) {
    Bus().Invoke(sv::AnswerTheQuestionSignal(answerID, shielded));
    // The verdict comes 2.2 s (shielded) or 4.4 s after the press.
    _rt.Advance(shielded ? 2.25 : 4.45);
}

void GameSceneDriver::ClimbTo(int rung) {
    while (Rung() < rung) {
        const int before = Rung();
        AnswerRight();
        if (Rung() == before) throw std::runtime_error("a right answer did not move the game on");
    }
}

void GameSceneDriver::ChooseFireproofRung(int rung) { Bus().Invoke(sv::FireproofSummSelectedSignal(rung)); }

void GameSceneDriver::TakeTheMoney() { Bus().Invoke(sv::TakeMoneyAndLeaveSignal()); }

void GameSceneDriver::TryAgain() {
    Bus().Invoke(sv::GameTryAgainSignal());
    // What the game-over view does next: back to the game view.
    sv::ViewsManager::Show(*gameView, true);
}

void GameSceneDriver::ReplaceBank(int rung, const std::optional<std::string>& text) {
    if (_banks.empty()) throw std::logic_error("ReplaceBank needs a game with its own banks (ownBanks)");
    WriteBank(_banks, rung, text);
}

void GameSceneDriver::LoadRewardedVideo() {
    AdsSdk().SetInitialised(platform::ads::AdType::RewardedVideo, true);
    AdsSdk().SetLoaded(platform::ads::AdType::RewardedVideo);
}

void GameSceneDriver::AcceptSponsor() { Ads().ShowRewardedVideo(sv::AdRewards::SponsorHelp); }

void GameSceneDriver::DeclineSponsor() {
    if (heard->sponsorOffers.Count() == 0) throw std::runtime_error("no sponsor offer to decline");
    if (heard->sponsorOffers.Last().IsTimer) {
        Bus().Invoke(sv::QuestionTimesUpSignal());
    } else {
        Bus().Invoke(sv::AnswerIncorrectSignal());
    }
}

void GameSceneDriver::FinishVideo(platform::ads::AdResult result) { AdsSdk().FinishShowing(result); }

void GameSceneDriver::OnSponsorRewarded(const sv::RewardSponsorHelpSignal&) {
    // The screen thanks the sponsor, then asks for a new question.
    Bus().Invoke(sv::SponsorLifelineRewardedSignal());
    Bus().Invoke(sv::ChangeQuestionSignal());
}

namespace {

// The local game services' database, opened read-only for one query.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            const std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
            sqlite3_close(_db);
            throw std::runtime_error("cannot open " + file.string() + ": " + error);
        }
    }
    ~Database() { sqlite3_close(_db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs a query with one text parameter; onRow gets every row.
    template <typename OnRow>
    void Query(const char* sql, const std::string& arg, OnRow onRow) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("cannot query the game services database: ") + sqlite3_errmsg(_db));
        }
        sqlite3_bind_text(stmt, 1, arg.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) onRow(stmt);
        sqlite3_finalize(stmt);
    }

private:
    sqlite3* _db = nullptr;
};

std::filesystem::path DatabaseFile(const std::filesystem::path& userDir) {
    return userDir / platform::gameservices::LocalGameServicesSdk::kDatabaseFile;
}

}  // namespace

StoredAchievement GameSceneDriver::Achievement(const std::string& id) const {
    StoredAchievement out;
    Database db(DatabaseFile(UserDir()));
    db.Query("SELECT steps, revealed, unlocked FROM achievements WHERE id = ?1", id, [&](sqlite3_stmt* row) {
        out.present = true;
        out.steps = sqlite3_column_int(row, 0);
        out.revealed = sqlite3_column_int(row, 1) != 0;
        out.unlocked = sqlite3_column_int(row, 2) != 0;
    });
    return out;
}

std::optional<std::int64_t> GameSceneDriver::LeaderboardScore(const std::string& id) const {
    std::optional<std::int64_t> out;
    Database db(DatabaseFile(UserDir()));
    db.Query("SELECT score FROM scores WHERE leaderboard = ?1", id,
             [&](sqlite3_stmt* row) { out = sqlite3_column_int64(row, 0); });
    return out;
}

}  // namespace gameplay_test
