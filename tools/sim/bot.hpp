#pragma once
// The simulated player. It listens to the game scene's bus and plays on the
// real game screen, pressing its buttons as a touch would: the answers, the
// lifelines, the friend chat's and the audience's close, the stop button and
// the stop dialog's "Да", the sponsor offer's "Да" or "Нет". It picks the
// fireproof rung of a risky game as the selector reports a dropped token, and
// plays again from the game-over screen.
//
// Every action waits for its moment on the game clock: the bot keeps one
// pending action with its due time, and the simulation runs the clock up to
// it. A newer situation (a new question, an offer, the end of the game)
// replaces whatever the bot was about to do.
//
// Its accuracy is the whole of its knowledge: each answer is right with that
// chance, whatever the audience voted or the friend said. The lifelines still
// act on the game: fifty-fifty narrows its wrong picks, the shield absorbs a
// wrong answer, a changed question is a new question, the friend chat holds
// the timer.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/random/random.hpp"
#include "sim_options.hpp"

namespace sv {
class EventBus;
class Question;
struct AnswerCorrectSignal;
struct AnswerIncorrectSignal;
struct GamePrizeCalculatedSignal;
struct GameQuestionsCompleteSignal;
struct GameStopSignal;
struct ProtectQuestionFromMistakeSignal;
struct QuestionTimesUpSignal;
struct RemoveProtectionFromMistakeSignal;
struct RewardSponsorHelpSignal;
struct RewardedVideoFailedSignal;
struct SelectFireproofSummSignal;
struct SetLevelSignal;
struct ShowQuestionSignal;
struct SponsorLifelineSignal;
struct TakeMoneyAndLeaveSignal;
}  // namespace sv

namespace sim {

enum class Ending { None, Won, Stopped, Lost, TimedOut };

// What one finished game came to.
struct GameResult {
    Ending ending = Ending::None;
    int prize = 0;
    int rungsAnswered = 0;
    std::int64_t gameMicros = 0;  // from the level to the stop, on the game clock
};

// Counts over every game of the run.
struct BotTally {
    std::int64_t answers = 0;
    std::int64_t rightAnswers = 0;
    std::int64_t shieldedMistakes = 0;  // wrong answers the shield absorbed
    std::int64_t sponsorOffers = 0;
    std::int64_t sponsorSaves = 0;        // videos watched to the end, game goes on
    std::int64_t sponsorVideoFailures = 0;  // accepted, but no video could be watched
    std::map<std::string, std::int64_t> lifelinesUsed;  // by lifeline type name
    std::int64_t stopsWithoutPrize = 0;  // game stops the bot could not classify
};

class Bot {
public:
    explicit Bot(const SimOptions& options);
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    // Listens to the scene's bus; Detach before the scene goes, if it is still there.
    void Attach(sv::EventBus& bus);
    void Detach();

    // The game time of the pending action, or nothing while the bot waits for the game.
    std::optional<std::int64_t> NextActionMicros() const;
    // Runs the pending action if it is due at this game time.
    void ActIfDue(std::int64_t nowMicros);

    // The games finished so far, in order.
    const std::vector<GameResult>& Results() const { return _results; }
    const BotTally& Tally() const { return _tally; }
    // When the game currently in play was set up (game clock).
    std::int64_t GameStartedMicros() const { return _gameStartedMicros; }
    // The game's state the bot is in, for the report of a stalled game.
    std::string Situation() const;
    // Set when the game asked something the bot cannot answer.
    const std::optional<std::string>& Problem() const { return _problem; }

    // Plays no further games once this many are finished.
    void SetGamesWanted(int games) { _gamesWanted = games; }

    // Handlers.
    void OnSetLevel(const sv::SetLevelSignal& signal);
    void OnSelectFireproofSumm(const sv::SelectFireproofSummSignal& signal);
    void OnShowQuestion(const sv::ShowQuestionSignal& signal);
    void OnProtectQuestion(const sv::ProtectQuestionFromMistakeSignal& signal);
    void OnRemoveProtection(const sv::RemoveProtectionFromMistakeSignal& signal);
    void OnAnswerCorrect(const sv::AnswerCorrectSignal& signal);
    void OnSponsorOffer(const sv::SponsorLifelineSignal& signal);
    void OnRewardSponsorHelp(const sv::RewardSponsorHelpSignal& signal);
    void OnRewardedVideoFailed(const sv::RewardedVideoFailedSignal& signal);
    void OnWon(const sv::GameQuestionsCompleteSignal& signal);
    void OnTakeMoney(const sv::TakeMoneyAndLeaveSignal& signal);
    void OnLost(const sv::AnswerIncorrectSignal& signal);
    void OnTimedOut(const sv::QuestionTimesUpSignal& signal);
    void OnPrize(const sv::GamePrizeCalculatedSignal& signal);
    void OnGameStop(const sv::GameStopSignal& signal);

private:
    enum class Action { None, ChooseFireproof, Decide, Answer, CloseChat, SponsorReply, ConfirmStop, PlayAgain };

    void Schedule(Action action, double afterSeconds);
    void Cancel() { _pending = Action::None; }
    std::int64_t Now() const;

    void Decide();
    void UseLifeline(const std::string& type);
    void Answer();
    void ReplyToSponsor();
    void PlayAgain();
    bool Chance(double p);

    const SimOptions _options;
    platform::Random _rng;
    sv::EventBus* _bus = nullptr;

    Action _pending = Action::None;
    std::int64_t _dueMicros = 0;

    // The game in play.
    int _questionsAmount = 0;
    int _rung = 0;
    int _rungsAnswered = 0;
    std::shared_ptr<sv::Question> _question;
    bool _shieldOn = false;
    bool _lifelineTriedOnQuestion = false;
    std::vector<std::string> _lifelinesLeft;
    std::optional<bool> _sponsorOfferIsTimer;
    bool _watchingSponsorVideo = false;
    bool _inGame = false;  // from the level to the stop
    Ending _ending = Ending::None;
    std::optional<int> _prize;
    std::int64_t _gameStartedMicros = 0;

    int _gamesWanted = 0;
    std::vector<GameResult> _results;
    BotTally _tally;
    std::optional<std::string> _problem;
};

const char* EndingName(Ending ending);

}  // namespace sim
