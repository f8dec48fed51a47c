// A rung's bank file: parsed, indexed and walked from the first, the middle
// and the last id its count allows.

#include "content/question_bank.hpp"
#include "fuzz_targets.hpp"
#include "platform/random/random.hpp"

namespace sv::fuzz {

int Banks(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    platform::EngineRandom::Seed(1);  // the answers are shuffled: the same input, the same run
    QuestionBank bank;
    if (!bank.Read("questions/fuzz/q1.xml", Text(data, size))) {
        Expect(!bank.Problem().empty(), "a bank that cannot be read says why");
        return 0;
    }
    const int count = bank.Count();
    Expect(count >= 0, "the count of a bank is never negative");
    Expect(bank.BlocksHeld() <= count, "no block is held beyond the count");
    if (count < 1) return 0;
    for (const int start : {0, count / 2, count - 1}) {
        const QuestionBank::Pick pick = bank.FirstPlayableFrom(start);
        if (!pick.question) continue;
        Expect(pick.id >= 0 && pick.id < count, "a served block's id lies within the count");
        Expect(!pick.question->question.empty(), "a served question has its text");
        int right = 0;
        for (const Answer& answer : pick.question->answers) right += answer.isRight ? 1 : 0;
        Expect(right == 1, "a served question has exactly one right answer");
    }
    return 0;
}

}  // namespace sv::fuzz
