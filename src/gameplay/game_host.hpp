#pragma once
// The question flow of one game: asks the questions of the money tree one
// after another, reveals and judges every answer, and decides between the
// next question, a won game, a lost game, a mistake absorbed by the shield
// and the sponsor's offer of a second chance. It holds the question on
// screen, so the five lifeline effects are its handlers too, and it counts
// the lifelines used in the game.
//
// It never touches the screen: everything it decides goes out as signals.
//
// The sponsor may help once per game, only on rungs 3 to 14, and only when a
// rewarded video is loaded at that moment. When the player accepts the offer
// but the video cannot be shown or is closed before its end, the game ends
// as if the offer had been declined: a wrong answer ends as a wrong answer,
// a time-out as a time-out.
//
// A time-out that comes while a shielded answer is being revealed waits for
// its verdict: a right answer moves on as usual, and if the shield is used
// up the question's time is over and the time-out applies then.
//
// A game that has stopped stays stopped: a verdict or a time-out that
// arrives afterwards (a shielded answer still being revealed when the player
// took the money, a late report of a sponsor video) is ignored, so no game
// is ended or paid twice and nothing is revealed over the game-over view.
// An answer's reveal and verdict belong to the game it was given in: when
// the player plays again before they come, the new game ignores them.
//
// A game played on a collection that is not bought uses up one trial game
// once its first question is on screen; a game whose first question the
// bank cannot serve costs nothing.
//
// When the bank cannot serve a question the game cannot go on and the scene
// goes back to the menu. If rungs were already answered, the game first ends
// as if the player had taken the money, so the sum of the last rung answered
// is paid into the wallet through the usual stop.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/subscriptions.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"

namespace sv {

class EventBus;
class IQuestionsDataLoader;
class LevelData;
class Question;
struct SetLevelSignal;
struct GameStartedSignal;
struct AnswerTheQuestionSignal;
struct AnswerTheQuestionNextSignal;
struct CheckAnswerTheQuestionSignal;
struct GameTimerFinishedSignal;
struct ChangeQuestionSignal;
struct UseFiftyFiftyLifelineSignal;
struct UseCanMakeMistakeSignal;
struct UseAskTheAudienceLifelineSignal;
struct UseFriendHelpLifelineSignal;
struct RewardedVideoFailedSignal;
struct GameStopSignal;

class GameHost : public platform::Named<GameHost, platform::Component>, public IService {
public:
    // The sponsor's window, fixed whatever the level's length.
    static constexpr int SPONSOR_FIRST_RUNG = 3;
    static constexpr int SPONSOR_LAST_RUNG = 14;

    void Init();

    // The rung being played (from 1).
    int GetCurrentQuestion() const { return currentQuestionNumber; }
    // A random integer of [minInclusive, maxExclusive) not in except (which
    // may be null). With nothing left to choose it logs and returns 0.
    int RandomRangeExcept(int minInclusive, int maxExclusive, const std::vector<int>* except) const;

    void OnLevelSet(const SetLevelSignal& signal);
    void StartGame(const GameStartedSignal& signal);
    void OnAnswerTheQuestion(const AnswerTheQuestionSignal& signal);
    // The reveal, a moment after the press.
    void Check2TheAnswer(const CheckAnswerTheQuestionSignal& signal);
    // The verdict, after the reveal.
    void CheckTheAnswerNext(const AnswerTheQuestionNextSignal& signal);
    void OnGameTimerFinished(const GameTimerFinishedSignal& signal);
    void OnRewardedVideoFailed(const RewardedVideoFailedSignal& signal);
    void OnGameStop(const GameStopSignal& signal);

    // The lifeline effects.
    void OnUseFiftyFiftyLifeline(const UseFiftyFiftyLifelineSignal& signal);
    void OnAudienceHelp(const UseAskTheAudienceLifelineSignal& signal);
    void OnUseFriendHelp(const UseFriendHelpLifelineSignal& signal);
    void OnChangeQuestion(const ChangeQuestionSignal& signal);
    void OnCanMakeMistake(const UseCanMakeMistakeSignal& signal);

    const std::shared_ptr<Question>& CurrentQuestion() const { return currentQuestion; }
    int UsedLifelinesCounter() const { return _usedLifelinesCounter; }
    bool SponsorHelpAvailable() const { return _sponsorHelp; }
    // Between the game's start and its stop.
    bool GameRunning() const { return _gameRunning; }

    int currentQuestionNumber = 1;
    std::shared_ptr<Question> currentQuestion;

protected:
    void OnDestroy() override;

private:
    // False when the bank had nothing to serve (the game is then over).
    bool AskQuestion();
    void LeaveOnBankFailure();
    void ChargeTrialGame();
    bool SponsorCanHelp() const;
    void OfferSponsor(bool isTimer);
    void LoseOnTimeOut();
    void PlayClip(std::string_view clipGroup) const;
    bool RewardedVideoLoaded() const;

    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
    IQuestionsDataLoader* _questionsDataLoader = nullptr;
    std::shared_ptr<LevelData> _levelData;
    int _questionsAmount = 0;
    std::vector<int> _questionNumbers;
    bool _sponsorHelp = false;
    int _usedLifelinesCounter = 0;
    bool _gameRunning = false;

    // The sponsor's offer is out and the player has not yet been saved:
    // true after a time-out, false after a wrong answer.
    std::optional<bool> _sponsorOfferIsTimer;
    // The answers pressed in this game whose reveal, and whose verdict, are
    // still to come; a reveal or a verdict not found here is not this game's.
    struct PressedAnswer {
        int answerID = 0;
        bool shielded = false;
    };
    static bool TakePressed(std::vector<PressedAnswer>& due, int answerID, bool shielded);
    std::vector<PressedAnswer> _revealsDue;
    std::vector<PressedAnswer> _verdictsDue;
    bool _timeUpHeld = false;
};

}  // namespace sv
