#pragma once
// What the lifelines do to a question, apart from the game host that applies
// them: the two wrong answers fifty-fifty removes, the audience's vote and
// the chat with a friend. Random draws use the engine's random range, so a
// seeded run plays the same lifelines.

#include <utility>
#include <vector>

#include "core/chat.hpp"

namespace sv {

class Friend;
class Question;

class LifelineEffects {
public:
    LifelineEffects() = delete;

    // A uniformly random integer of [minInclusive, maxExclusive) that is not
    // in except (null: nothing excluded). When every candidate is excluded
    // the pick is not found and its value is 0.
    struct Pick {
        int value = 0;
        bool found = false;
    };
    static Pick RandomRangeExcept(int minInclusive, int maxExclusive, const std::vector<int>* except);

    // Two different wrong answers, drawn in that order: a uniformly random
    // pair of the three, in random order.
    static std::pair<int, int> TwoWrongAnswers(const Question& question);

    // One share per answer, adding up to 100: the right answer gets 51 to
    // 100, hidden answers 0, and the visible wrong answers share the rest in
    // index order, the last of them taking what is left.
    static std::vector<int> AudiencePercents(const Question& question);

    // The chat in four blocks: the player greets, asks and reads out the
    // question and the answers still shown; the friend greets, thinks and
    // names the right answer; the player thanks and says goodbye; the friend
    // says goodbye. The friend always names the right answer.
    static std::vector<Messages> FriendChat(const Friend& buddy, const Question& question);

    // The text between the question and the answers in the player's block.
    static constexpr const char* ANSWER_OPTIONS = "Варианты ответов";
};

}  // namespace sv
