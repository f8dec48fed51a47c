#pragma once
// One of the four answers of a question.

#include <string>
#include <utility>

namespace sv {

struct Answer {
    std::string answerText;
    bool isRight;
    bool hidden;  // removed by fifty-fifty

    Answer(std::string answerText, bool isRight, bool hidden)
        : answerText(std::move(answerText)), isRight(isRight), hidden(hidden) {}

    void MarkAsHidden() { hidden = true; }
    void ItsRightAnswer() { isRight = true; }
    bool IsHidden() const { return hidden; }

    bool operator==(const Answer&) const = default;
};

}  // namespace sv
