#pragma once
// The player's place on the money tree during a game, and the prize when the
// game stops.
//
// Everything here counts rungs (1 = the first question), never sums: the
// fireproof rungs, the rung on screen, the last rung answered right. The sum
// of rung n is the money tree's element n - 1.
//
// The prize: a won game (a right answer on rung 15) pays the sum of rung 15;
// stopping pays the sum of the last rung answered right; losing (wrong
// answer, time out, declined sponsor) pays the sum of the last fireproof rung
// passed, or nothing.

#include <memory>
#include <string>
#include <vector>

#include "core/prize.hpp"
#include "core/service_locator.hpp"
#include "core/subscriptions.hpp"

namespace sv {

class EventBus;
class LevelData;
struct SetLevelSignal;
struct ShowQuestionSignal;
struct AnswerCorrectSignal;
struct GameStopSignal;
struct FireproofSummSelectedSignal;
struct TakeMoneyAndLeaveSignal;

class ScoreController : public IPrize, public IDisposable {
public:
    void Init();
    void Dispose() override;

    // The prize of the game as it stands now; changes nothing.
    int getPrize() const override;

    void OnLevelSet(const SetLevelSignal& signal);
    void OnQuestionShown(const ShowQuestionSignal& signal);
    void OnAnswerCorrect(const AnswerCorrectSignal& signal);
    void CalcPrize(const GameStopSignal& signal);
    void OnFireproofSummSelected(const FireproofSummSelectedSignal& signal);
    // Runs before the game controller stops the game on the same signal.
    void OnTakeMoneyAndLeave(const TakeMoneyAndLeaveSignal& signal);

    // What the game-over screen and the tests read.
    const std::vector<int>& ImmutableSumms() const { return _immutableSum; }
    int LastAnsweredSumm() const { return _lastAnsweredSum; }
    int ClosestPassedFireproofSumm() const { return _closestPassedFireproofSumm; }

private:
    // The sum of a rung; a rung the money tree does not reach pays 0 (and is
    // logged: the level record is meant to cover every rung it plays).
    int SumOfRung(int rung) const;

    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
    std::shared_ptr<LevelData> _levelData;
    std::vector<int> _moneyTree;
    std::string _currentGameHardness;
    std::vector<int> _immutableSum;
    int _currentSum = 0;
    int _lastAnsweredSum = 0;
    int _closestPassedFireproofSumm = 0;
    bool _takeClosestSumm = false;
    int _winGameSumm = 15;  // the rung whose right answer wins, whatever the level's length
};

}  // namespace sv
