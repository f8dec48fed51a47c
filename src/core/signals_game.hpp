#pragma once
// Signals of the game flow and the question cycle (game scene).
//
// Every signal is created for one Invoke and passed by reference; handlers do
// not keep it. Rung numbers count from 1 and every fireproof value here is a
// rung number, never a sum.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sv {

class LevelData;
class Question;

// The level for this game is ready. SelectFireproofSumm is true in a risky
// game, where the player picks the fireproof rung. The level record is the one
// shared object of the level loader (its timer flag is set per game).
struct SetLevelSignal {
    const std::shared_ptr<sv::LevelData> LevelData;
    const bool SelectFireproofSumm;

    SetLevelSignal(std::shared_ptr<sv::LevelData> levelData, bool selectFireproofSumm)
        : LevelData(std::move(levelData)), SelectFireproofSumm(selectFireproofSumm) {}
};

// The player has to choose the fireproof rung now.
struct SelectFireproofSummSignal {};

// The rung the player chose as fireproof.
struct FireproofSummSelectedSignal {
    const int SelectedFireproofSumm;

    explicit FireproofSummSelectedSignal(int selectedFireproofSumm) : SelectedFireproofSumm(selectedFireproofSumm) {}
};

// The fireproof rungs of this game are fixed: the level's standard ones in a
// common game, the single chosen one in a risky game.
struct ScoreControllerReadySignal {
    const std::vector<int> ImmutableSumms;

    explicit ScoreControllerReadySignal(std::vector<int> immutableSumms) : ImmutableSumms(std::move(immutableSumms)) {}
};

struct GameStartedSignal {};

// A question (first, next or replacement) is put to the player.
// The field name is spelled "qiestionNumber" throughout the game.
struct ShowQuestionSignal {
    const int qiestionNumber;
    const std::shared_ptr<Question> question;

    ShowQuestionSignal(int qiestionNumber, std::shared_ptr<Question> question)
        : qiestionNumber(qiestionNumber), question(std::move(question)) {}
};

// One second of the question timer has passed; Progress is the seconds left.
struct QuestionTimerTickSignal {
    const float Progress;

    explicit QuestionTimerTickSignal(float progress) : Progress(progress) {}
};

struct GameTimerFinishedSignal {};

// The player pressed answer answerID (0 to 3); Shielded when the
// can-make-mistake shield was on that answer's widget.
struct AnswerTheQuestionSignal {
    const int answerID;
    const bool Shielded;

    AnswerTheQuestionSignal(int answerID, bool shielded) : answerID(answerID), Shielded(shielded) {}
};

// The suspense pause after an answer has started.
struct MakeSuspenseSignal {
    const int suspensePushedButtonID;

    explicit MakeSuspenseSignal(int suspensePushedButtonID) : suspensePushedButtonID(suspensePushedButtonID) {}
};

// Reveal the result of the pressed answer.
struct CheckAnswerTheQuestionSignal {
    const int answerID;
    const bool Shielded;

    CheckAnswerTheQuestionSignal(int answerID, bool shielded) : answerID(answerID), Shielded(shielded) {}
};

struct ShowRightAnswerSignal {
    const int rightAnswerID;

    explicit ShowRightAnswerSignal(int rightAnswerID) : rightAnswerID(rightAnswerID) {}
};

struct ShowWrongAnswerSignal {
    const int wrongAnswerID;

    explicit ShowWrongAnswerSignal(int wrongAnswerID) : wrongAnswerID(wrongAnswerID) {}
};

// Apply the result of the answer to the game.
struct AnswerTheQuestionNextSignal {
    const int answerID;
    const bool Shielded;

    AnswerTheQuestionNextSignal(int answerID, bool shielded) : answerID(answerID), Shielded(shielded) {}
};

struct AnswerCorrectSignal {};

// Any wrong answer, shielded or not.
struct AnyIncorrectAnswerSignal {
    const int CurrentQuestionNumber;

    explicit AnyIncorrectAnswerSignal(int currentQuestionNumber) : CurrentQuestionNumber(currentQuestionNumber) {}
};

// A wrong answer ends the game.
struct AnswerIncorrectSignal {};

// The timer ended the game.
struct QuestionTimesUpSignal {};

struct LoseGameSignal {
    const int CurrentQuestionNumber;

    explicit LoseGameSignal(int currentQuestionNumber) : CurrentQuestionNumber(currentQuestionNumber) {}
};

// Offer the sponsor's video to save a lost game; IsTimer when the timer ran out.
struct SponsorLifelineSignal {
    const bool IsTimer;

    explicit SponsorLifelineSignal(bool isTimer) : IsTimer(isTimer) {}
};

// The sponsor's video was watched to the end and the game goes on.
struct SponsorLifelineRewardedSignal {};

// A fireproof rung was passed: the difficulty name and the question just answered.
struct ReachMilestoneSignal {
    const std::string GameHardness;
    const int CurrentQuestionNumber;

    ReachMilestoneSignal(std::string gameHardness, int currentQuestionNumber)
        : GameHardness(std::move(gameHardness)), CurrentQuestionNumber(currentQuestionNumber) {}
};

// The last question was answered right.
struct WinGameSignal {
    const std::string GameHardness;
    const std::shared_ptr<sv::LevelData> LevelData;
    const int UsedLifelinesCounter;
    const bool IsTimer;

    WinGameSignal(std::string gameHardness, std::shared_ptr<sv::LevelData> levelData, int usedLifelinesCounter,
                  bool isTimer)
        : GameHardness(std::move(gameHardness)),
          LevelData(std::move(levelData)),
          UsedLifelinesCounter(usedLifelinesCounter),
          IsTimer(isTimer) {}
};

// All questions answered; the game ends as won.
struct GameQuestionsCompleteSignal {};

// The player stops and takes the money.
struct TakeMoneyAndLeaveSignal {};

// The game is over, whatever the cause.
struct GameStopSignal {};

// The money won in this game.
struct GamePrizeCalculatedSignal {
    const int prize;

    explicit GamePrizeCalculatedSignal(int prize) : prize(prize) {}
};

// The player starts another game in the same scene.
struct GameTryAgainSignal {};

}  // namespace sv
