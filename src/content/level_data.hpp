#pragma once
// The level record: how many questions a game has, the money tree and the
// fireproof rungs, and the question timer. Rungs count from 1; the sum of
// rung n is moneyTree[n - 1]; fireproof rungs are rung numbers, not sums.

#include <utility>
#include <vector>

namespace sv {

class LevelData {
public:
    LevelData() = default;
    LevelData(int questionsAmount, std::vector<int> questionNumbers, std::vector<int> moneyTree,
              std::vector<int> standardFireproofMoneyAmounts, bool questionsTimer, int questionsTimerSeconds)
        : questionsAmount(questionsAmount),
          questionNumbers(std::move(questionNumbers)),
          moneyTree(std::move(moneyTree)),
          standardFireproofMoneyAmounts(std::move(standardFireproofMoneyAmounts)),
          questionsTimer(questionsTimer),
          questionsTimerSeconds(questionsTimerSeconds) {}

    int QuestionsAmount() const { return questionsAmount; }
    const std::vector<int>& QuestionNumbers() const { return questionNumbers; }
    const std::vector<int>& MoneyTree() const { return moneyTree; }
    const std::vector<int>& StandardFireproofMoneyAmounts() const { return standardFireproofMoneyAmounts; }
    bool QuestionsTimer() const { return questionsTimer; }
    // The only changing field: the game scene sets it from the player's
    // timer setting when it prepares the level.
    void SetQuestionsTimer(bool value) { questionsTimer = value; }
    int QuestionsTimerSeconds() const { return questionsTimerSeconds; }

private:
    int questionsAmount = 0;
    std::vector<int> questionNumbers;
    std::vector<int> moneyTree;  // vantiks per rung
    std::vector<int> standardFireproofMoneyAmounts;  // rungs of a common game
    bool questionsTimer = false;
    int questionsTimerSeconds = 0;
};

}  // namespace sv
