#include "content/question.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/random/random.hpp"

namespace sv {
namespace {

std::size_t CheckedIndex(int answerID) {
    if (answerID < 0 || answerID > 3) {
        throw std::out_of_range("answer index " + std::to_string(answerID) + " is outside 0..3");
    }
    return static_cast<std::size_t>(answerID);
}

}  // namespace

Question::Question(std::string question, Answer answerA, Answer answerB, Answer answerC, Answer answerD)
    : question(std::move(question)),
      answers{std::move(answerA), std::move(answerB), std::move(answerC), std::move(answerD)} {
    platform::Random rng;  // one fresh generator per question
    RandomExtensions::Shuffle(rng, std::span{answers});
    rightAnswerID = CalcRightAnswer();
}

void Question::MarkAnswersAsHidden(int a1, int a2) {
    const std::size_t first = CheckedIndex(a1);
    const std::size_t second = CheckedIndex(a2);
    _ecludedAnswers = std::vector<int>{a1, a2};
    answers[first].hidden = true;
    answers[second].hidden = true;
    _twoAnswersExcluded = true;
}

bool Question::IsRightAnswer(int answerID) const { return answers[CheckedIndex(answerID)].isRight; }

bool Question::IsAnswerHidden(int answerID) const { return answers[CheckedIndex(answerID)].hidden; }

std::vector<Answer> Question::GetPossibleAnswers() const {
    std::vector<Answer> possible;
    for (const Answer& answer : answers) {
        if (!answer.hidden) possible.push_back(answer);
    }
    return possible;
}

int Question::CalcRightAnswer() const {
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].isRight) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace sv
