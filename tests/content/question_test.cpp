#include "content/question.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace sv {
namespace {

struct ScriptedRng {
    std::vector<int> draws;
    std::size_t next = 0;
    int Next(int) { return next < draws.size() ? draws[next++] : 0; }
};

std::vector<std::string> Texts(const std::vector<Answer>& answers) {
    std::vector<std::string> texts;
    for (const auto& a : answers) texts.push_back(a.answerText);
    return texts;
}

std::vector<std::string> Texts(const Question& q) { return Texts({q.answers.begin(), q.answers.end()}); }

// Answers A to D, with C the right one.
Question MakeQuestion(std::vector<int> draws, int right = 2) {
    ScriptedRng rng{std::move(draws)};
    return Question("Столица Португалии?", Answer("A", right == 0, false), Answer("B", right == 1, false),
                    Answer("C", right == 2, false), Answer("D", right == 3, false), rng);
}

TEST(QuestionTest, RightAnswerIsFollowedThroughTheShuffle) {
    struct Case {
        std::vector<int> draws;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {{3, 2, 1}, {"A", "B", "C", "D"}},  // every element swapped with itself
        {{0, 2, 0}, {"B", "D", "C", "A"}},
        {{2, 0, 0}, {"B", "D", "A", "C"}},
        {{1, 1, 1}, {"A", "C", "D", "B"}},
    };
    for (const auto& c : cases) {
        const Question q = MakeQuestion(c.draws);
        ASSERT_EQ(Texts(q), c.order);
        int whereC = 0;
        while (q.answers[static_cast<std::size_t>(whereC)].answerText != "C") ++whereC;
        EXPECT_EQ(q.GetRightAnswerID(), whereC);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(q.IsRightAnswer(i), i == whereC) << i;
    }
}

TEST(QuestionTest, TheEngineSeededConstructorKeepsTheRightAnswer) {
    for (int round = 0; round < 20; ++round) {
        const Question q("?", Answer("A", false, false), Answer("B", true, false), Answer("C", false, false),
                         Answer("D", false, false));
        EXPECT_EQ(q.answers[static_cast<std::size_t>(q.rightAnswerID)].answerText, "B");
    }
}

TEST(QuestionTest, NoRightAnswerGivesIndexZeroAndNoRightIndex) {
    const Question q = MakeQuestion({0, 2, 0}, /*right=*/-1);
    EXPECT_EQ(q.GetRightAnswerID(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(q.IsRightAnswer(i)) << i;
}

TEST(QuestionTest, FiftyFiftyHidesTwoAnswers) {
    Question q = MakeQuestion({3, 2, 1});
    EXPECT_FALSE(q.IsTwoAnswersExcluded());
    EXPECT_FALSE(q.GetExcludedAnswers().has_value());  // no list at all, not an empty one
    EXPECT_EQ(Texts(q.GetPossibleAnswers()), (std::vector<std::string>{"A", "B", "C", "D"}));

    q.MarkAnswersAsHidden(1, 3);
    EXPECT_TRUE(q.IsTwoAnswersExcluded());
    ASSERT_TRUE(q.GetExcludedAnswers().has_value());
    EXPECT_EQ(*q.GetExcludedAnswers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Texts(q.GetPossibleAnswers()), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(q.IsAnswerHidden(1));
    EXPECT_FALSE(q.IsAnswerHidden(2));
}

TEST(QuestionTest, ProtectionTogglesWithoutTouchingHiddenAnswers) {
    Question q = MakeQuestion({3, 2, 1});
    q.MarkAnswersAsHidden(0, 3);
    for (int round = 0; round < 2; ++round) {
        q.protectFromMistake();
        EXPECT_TRUE(q.IsProtectedFromMistake());
        q.removeProtectionFromMistake();
        EXPECT_FALSE(q.IsProtectedFromMistake());
    }
    EXPECT_EQ(Texts(q.GetPossibleAnswers()), (std::vector<std::string>{"B", "C"}));
}

TEST(QuestionTest, AnIndexOutsideTheFourAnswersThrowsAndChangesNothing) {
    Question q = MakeQuestion({3, 2, 1});
    EXPECT_THROW(q.IsRightAnswer(4), std::out_of_range);
    EXPECT_THROW(q.IsAnswerHidden(-1), std::out_of_range);
    EXPECT_THROW(q.MarkAnswersAsHidden(1, 4), std::out_of_range);
    EXPECT_FALSE(q.IsAnswerHidden(1));
    EXPECT_FALSE(q.IsTwoAnswersExcluded());
    EXPECT_FALSE(q.GetExcludedAnswers().has_value());
}

}  // namespace
}  // namespace sv
