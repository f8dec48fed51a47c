#pragma once
// Plays the real game scene headless, the way a player would, but through
// signals instead of a screen: the scene as the program builds it, the
// shipped content, the local game services in the test's user folder, a
// scripted ads SDK and an in-memory store.
//
//   GameSceneDriver game;             // a common, timed game on "vantor"
//   game.ClimbTo(6);                  // rungs 1 to 5 answered right
//   game.AnswerWrong();               // a wrong answer on rung 6
//   EXPECT_EQ(game.StoredMoney(), 1000);
//
// The driver plays the game screen's part where the rules need one: it
// answers, picks the fireproof rung of a risky game, accepts or declines the
// sponsor and turns a watched sponsor video into a new question, as the
// screen does. A view named GameOverView stands in for the game-over screen
// and notes what it finds when it is asked to show.
//
// A scene may go back to the menu while the driver plays it (a bank it
// cannot serve): the driver leaves the scene's bus just before, keeps what it
// heard until then (heard stays readable) and refuses to reach the scene's
// services afterwards (Bus(), Host() and the like throw; gameView and
// gameOver are gone with the scene).
//
//   GameSceneOptions options;
//   options.replacedBanks[4] = std::nullopt;   // rung 4 has no bank file
//   GameSceneDriver game(options);
//   game.ClimbTo(3);
//   game.AnswerRight();                        // rung 4 cannot be asked: back to the menu
//   EXPECT_TRUE(game.LeftTheScene());

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/signals.hpp"
#include "gameplay_fixture.hpp"
#include "probe_view.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/test_runtime.hpp"

namespace sv {
class AdsController;
class EventBus;
class GameHost;
class Question;
class SignalSpawner;
}  // namespace sv

namespace gameplay_test {

struct GameSceneOptions {
    std::string collection = "vantor";  // stored as the chosen collection
    int collectionId = 0;               // the collection in focus
    bool purchased = true;              // stored as bought
    std::optional<int> trials;          // stored trial games, when set
    std::string hardness = "CommonGame";
    std::optional<bool> timed = true;  // nothing stored when empty
    int money = 0;
    // Banks of the chosen collection that differ from the shipped ones, by
    // rung: the file holds the given text, or there is no file at all.
    std::map<int, std::optional<std::string>> replacedBanks;
    // The chosen collection's banks may be replaced during the game
    // (ReplaceBank); set by itself when replacedBanks is not empty.
    bool ownBanks = false;
};

// One achievement's row in the local game services' database.
struct StoredAchievement {
    bool present = false;
    int steps = 0;
    bool revealed = false;
    bool unlocked = false;
};

// Every signal of one game the tests look at, in one journal.
struct GameSignals {
    explicit GameSignals(sv::EventBus& bus);
    // Every recorder leaves the bus; what they heard stays.
    void Detach();

    Journal journal;
    Recorder<sv::SetLevelSignal> level;
    Recorder<sv::SelectFireproofSummSignal> selectFireproof;
    Recorder<sv::ScoreControllerReadySignal> ready;
    Recorder<sv::GameStartedSignal> started;
    Recorder<sv::ShowQuestionSignal> questions;
    Recorder<sv::QuestionTimerTickSignal> ticks;
    Recorder<sv::GameTimerFinishedSignal> timerFinished;
    Recorder<sv::AnswerCorrectSignal> correct;
    Recorder<sv::AnyIncorrectAnswerSignal> anyIncorrect;
    Recorder<sv::ReachMilestoneSignal> milestones;
    Recorder<sv::SponsorLifelineSignal> sponsorOffers;
    Recorder<sv::RewardSponsorHelpSignal> sponsorRewards;
    Recorder<sv::RewardedVideoFailedSignal> videoFailures;
    Recorder<sv::LoseGameSignal> lost;
    Recorder<sv::AnswerIncorrectSignal> answerIncorrect;
    Recorder<sv::QuestionTimesUpSignal> timesUp;
    Recorder<sv::WinGameSignal> won;
    Recorder<sv::GameQuestionsCompleteSignal> complete;
    Recorder<sv::TakeMoneyAndLeaveSignal> tookMoney;
    Recorder<sv::GameStopSignal> stops;
    Recorder<sv::GamePrizeCalculatedSignal> prizes;
    Recorder<sv::MoneyChangedSignal> moneyChanged;
    Recorder<sv::HideTwoWrongAnswersSignal> hidden;
    Recorder<sv::ShowAudienceDecisionSignal> audience;
    Recorder<sv::ShowChatWithFriendSignal> chats;
    Recorder<sv::ProtectQuestionFromMistakeSignal> shields;
    Recorder<sv::RemoveProtectionFromMistakeSignal> shieldsUsed;
};

class GameSceneDriver {
public:
    // Stores the options, loads "GameScene" and runs its first frame, in
    // which a common game asks its first question.
    explicit GameSceneDriver(GameSceneOptions options = {});
    ~GameSceneDriver();
    GameSceneDriver(const GameSceneDriver&) = delete;
    GameSceneDriver& operator=(const GameSceneDriver&) = delete;

    // The scene has gone back to the menu (or is going at the end of this frame).
    bool LeftTheScene() const { return _left; }

    // The parts of the running scene.
    sv::EventBus& Bus() const;
    sv::GameHost& Host() const;
    sv::SignalSpawner& Spawner() const;
    sv::AdsController& Ads() const;
    const std::string& ActiveScene();

    // The question on screen and its rung.
    int Rung() const;
    sv::Question& Current() const;
    int RightAnswer() const;
    // The first answer shown that is wrong.
    int WrongAnswer() const;

    // Presses an answer and waits until its verdict has gone out.
    void Answer(int answerID, bool shielded = false);
    void AnswerRight(bool shielded = false) { Answer(RightAnswer(), shielded); }
    void AnswerWrong(bool shielded = false) { Answer(WrongAnswer(), shielded); }
    // Answers right until the given rung is on screen.
    void ClimbTo(int rung);

    // The screen's parts.
    void ChooseFireproofRung(int rung);
    void TakeTheMoney();
    void TryAgain();
    // A rewarded video is ready to be shown.
    void LoadRewardedVideo();
    // Accepts the sponsor's offer: the video is asked for.
    void AcceptSponsor();
    // Declines the sponsor's offer, ending the game as the screen does.
    void DeclineSponsor();
    // The video on screen ends (watched to the end or not).
    void FinishVideo(platform::ads::AdResult result);

    // Replaces a bank of the chosen collection from now on, as replacedBanks
    // does before the game (which needs ownBanks).
    void ReplaceBank(int rung, const std::optional<std::string>& text);

    void Advance(double seconds) { _rt.Advance(seconds); }
    std::int64_t Now() { return _rt.Runtime().NowMicros(); }

    platform::KeyValueStore& Prefs() { return _rt.Prefs(); }
    int StoredMoney() { return Prefs().GetInt("Money", -1); }
    const std::filesystem::path& UserDir() const { return _rt.UserDir(); }
    testing_support::FakeAdsSdk& AdsSdk() { return _ads.Sdk(); }

    // The local game services' database, read afresh.
    StoredAchievement Achievement(const std::string& id) const;
    std::optional<std::int64_t> LeaderboardScore(const std::string& id) const;

    // The game-over stand-in and what it found when it was asked to show:
    // the stored balance and the prizes calculated by then.
    ProbeView* gameOver = nullptr;
    ProbeView* gameView = nullptr;
    std::vector<int> moneyStoredAtGameOver;
    std::vector<std::size_t> prizesAtGameOver;

    std::unique_ptr<GameSignals> heard;

private:
    void OnSponsorRewarded(const sv::RewardSponsorHelpSignal& signal);
    // Leaves the scene's bus before a scene load replaces it.
    void LeaveTheScene();

    testing_support::ScopedFakeAdsSdk _ads;  // outlives the scene, which detaches from it
    testing_support::TempDir _data;          // the data folder of a game with its own banks
    std::filesystem::path _banks;            // its copy of the chosen collection's banks
    testing_support::TestRuntime _rt;
    platform::Runtime::HookId _leaveHook{};
    bool _left = false;
};

}  // namespace gameplay_test
