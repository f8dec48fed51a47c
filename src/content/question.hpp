#pragma once
// A question put to the player: its text and four answers, one of them right.
//
// The answers are shuffled when the question is built, so an answer's index
// (0 to 3, also its place on screen, A to D) says nothing about where it stood
// in the bank. Everything else in the game names an answer by that index.
// An index outside 0..3 is a caller's mistake and throws std::out_of_range.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "content/answer.hpp"
#include "core/random_extensions.hpp"

namespace sv {

class Question {
public:
    // Shuffles the answers with a generator of its own, freshly seeded from
    // the engine's generator.
    Question(std::string question, Answer answerA, Answer answerB, Answer answerC, Answer answerD);

    // Shuffles the answers with the given generator (a seeded or scripted one).
    template <IntGenerator Rng>
    Question(std::string question, Answer answerA, Answer answerB, Answer answerC, Answer answerD, Rng& rng)
        : question(std::move(question)),
          answers{std::move(answerA), std::move(answerB), std::move(answerC), std::move(answerD)} {
        RandomExtensions::Shuffle(rng, std::span{answers});
        rightAnswerID = CalcRightAnswer();
    }

    // Fifty-fifty removed these two answers.
    void MarkAnswersAsHidden(int a1, int a2);

    bool IsRightAnswer(int answerID) const;
    bool IsAnswerHidden(int answerID) const;
    int GetRightAnswerID() const { return rightAnswerID; }

    // The can-make-mistake shield of this question.
    void protectFromMistake() { _protectedFromMistake = true; }
    void removeProtectionFromMistake() { _protectedFromMistake = false; }
    bool IsProtectedFromMistake() const { return _protectedFromMistake; }

    bool IsTwoAnswersExcluded() const { return _twoAnswersExcluded; }
    // The two answers fifty-fifty removed, or no list at all when it was not used.
    const std::optional<std::vector<int>>& GetExcludedAnswers() const { return _ecludedAnswers; }

    // Copies of the answers still shown, in index order: four, or two after fifty-fifty.
    std::vector<Answer> GetPossibleAnswers() const;

    std::string question;
    std::array<Answer, 4> answers;  // in display order
    int rightAnswerID = 0;

private:
    // The first answer marked right, 0 when none is.
    int CalcRightAnswer() const;

    bool _protectedFromMistake = false;
    std::optional<std::vector<int>> _ecludedAnswers;  // the name is spelled so throughout the game
    bool _twoAnswersExcluded = false;
};

}  // namespace sv
