#include "gameplay/lifeline_effects.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "content/friend.hpp"
#include "content/question.hpp"
#include "platform/random/random.hpp"

namespace {

using sv::Answer;
using sv::LifelineEffects;
using sv::Question;

// A question whose right answer stands at the given index, answers A to D.
Question RightAt(int right) {
    Question q("Столица Франции?", Answer("Париж", true, false), Answer("Лион", false, false),
               Answer("Марсель", false, false), Answer("Ницца", false, false));
    const char* wrong[] = {"Лион", "Марсель", "Ницца"};
    int w = 0;
    for (int i = 0; i < 4; ++i) {
        q.answers[static_cast<std::size_t>(i)] = i == right ? Answer("Париж", true, false) : Answer(wrong[w++], false, false);
    }
    q.rightAnswerID = right;
    return q;
}

sv::Friend Buddy() {
    return sv::Friend(0, "Вася", platform::Sprite("friends/vasya"), 0.1f, {"Привет, Вася!"}, {"Здорово!"},
                      {"Выручай, вопрос на миллион."}, {"Так, дай подумать…"}, {"Я уверен:"}, {"Спасибо!"},
                      {"Пока!"}, {"Удачи!"});
}

TEST(LifelineEffects, RandomRangeExceptDrawsEveryCandidateAndNothingElse) {
    platform::EngineRandom::Seed(7);
    const std::vector<int> except{1, 3};
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) {
        const auto pick = LifelineEffects::RandomRangeExcept(0, 5, &except);
        ASSERT_TRUE(pick.found);
        ++seen[pick.value];
    }
    ASSERT_EQ(seen.size(), 3u);
    for (int v : {0, 2, 4}) EXPECT_GT(seen[v], 800) << v;  // about a third each

    // No list excludes nothing; an empty range or a full list finds nothing.
    std::set<int> all;
    for (int i = 0; i < 400; ++i) all.insert(LifelineEffects::RandomRangeExcept(2, 6, nullptr).value);
    EXPECT_EQ(all, (std::set<int>{2, 3, 4, 5}));
    const std::vector<int> everything{0, 1};
    EXPECT_FALSE(LifelineEffects::RandomRangeExcept(0, 2, &everything).found);
    EXPECT_EQ(LifelineEffects::RandomRangeExcept(0, 2, &everything).value, 0);
    EXPECT_FALSE(LifelineEffects::RandomRangeExcept(3, 3, nullptr).found);
}

TEST(LifelineEffects, FiftyFiftyHidesAUniformPairOfTwoDifferentWrongAnswers) {
    platform::EngineRandom::Seed(11);
    for (int right = 0; right < 4; ++right) {
        SCOPED_TRACE("right answer " + std::to_string(right));
        std::map<std::pair<int, int>, int> pairs;
        for (int i = 0; i < 1200; ++i) {
            const Question q = RightAt(right);
            const auto [a1, a2] = LifelineEffects::TwoWrongAnswers(q);
            ASSERT_NE(a1, a2);
            ASSERT_NE(a1, right);
            ASSERT_NE(a2, right);
            ++pairs[{a1, a2}];
        }
        // Three wrong answers: six ordered pairs, each about as likely.
        ASSERT_EQ(pairs.size(), 6u);
        for (const auto& [pair, count] : pairs) EXPECT_GT(count, 120);
    }
}

TEST(LifelineEffects, TheAudienceAlwaysFavoursTheRightAnswerAndAddsUpToAHundred) {
    platform::EngineRandom::Seed(3);
    for (int i = 0; i < 500; ++i) {
        const int right = i % 4;
        Question q = RightAt(right);
        const bool fifty = i % 2 == 0;
        int hidden1 = -1, hidden2 = -1;
        if (fifty) {
            std::tie(hidden1, hidden2) = LifelineEffects::TwoWrongAnswers(q);
            q.MarkAnswersAsHidden(hidden1, hidden2);
        }
        const std::vector<int> p = LifelineEffects::AudiencePercents(q);
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(std::accumulate(p.begin(), p.end(), 0), 100);
        EXPECT_GE(p[static_cast<std::size_t>(right)], 51);
        EXPECT_LE(p[static_cast<std::size_t>(right)], 100);
        for (int v : p) EXPECT_GE(v, 0);
        if (fifty) {
            EXPECT_EQ(p[static_cast<std::size_t>(hidden1)], 0);
            EXPECT_EQ(p[static_cast<std::size_t>(hidden2)], 0);
        }
    }
}

TEST(LifelineEffects, TheWrongAnswersShareTheRestInOrderAndTheLastTakesWhatIsLeft) {
    // Right answer D: the right share is drawn first, then A, B and C in that
    // order, each from what is left; C also gets whatever remains after its draw.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const Question q = RightAt(3);  // made first: a question draws its own seed
        platform::EngineRandom::Seed(seed);
        const std::vector<int> p = LifelineEffects::AudiencePercents(q);
        platform::EngineRandom::Seed(seed);
        const int right = platform::EngineRandom::Range(51, 101);
        int rest = 100 - right;
        const int a = platform::EngineRandom::Range(0, rest + 1);
        rest -= a;
        const int b = platform::EngineRandom::Range(0, rest + 1);
        rest -= b;
        const int c = platform::EngineRandom::Range(0, rest + 1);
        rest -= c;
        ASSERT_EQ(p, (std::vector<int>{a, b, c + rest, right})) << "seed " << seed;
    }
    // Only one wrong answer visible: it takes the whole rest.
    for (int i = 0; i < 50; ++i) {
        Question q = RightAt(1);
        q.MarkAnswersAsHidden(0, 3);
        const std::vector<int> p = LifelineEffects::AudiencePercents(q);
        EXPECT_EQ(p[2], 100 - p[1]);
    }
}

TEST(LifelineEffects, TheFriendReadsOutTheAnswersLeftAndNamesTheRightOne) {
    for (const bool fifty : {false, true}) {
        SCOPED_TRACE(fifty ? "after fifty-fifty" : "all four answers");
        Question q = RightAt(2);
        if (fifty) q.MarkAnswersAsHidden(0, 3);
        const std::vector<sv::Messages> chat = LifelineEffects::FriendChat(Buddy(), q);
        ASSERT_EQ(chat.size(), 4u);
        EXPECT_EQ(chat[0].sender, sv::Sender::me);
        EXPECT_EQ(chat[1].sender, sv::Sender::friend_);
        EXPECT_EQ(chat[2].sender, sv::Sender::me);
        EXPECT_EQ(chat[3].sender, sv::Sender::friend_);

        std::vector<std::string> mine;
        for (const auto& m : chat[0].messages) mine.push_back(m.messageText);
        std::vector<std::string> expected{"Привет, Вася!", "Выручай, вопрос на миллион.", "Столица Франции?",
                                          "Варианты ответов"};
        for (int i = 0; i < 4; ++i) {
            if (!q.IsAnswerHidden(i)) expected.push_back(q.answers[static_cast<std::size_t>(i)].answerText);
        }
        EXPECT_EQ(mine, expected);
        EXPECT_EQ(mine.size(), fifty ? 6u : 8u);

        ASSERT_EQ(chat[1].messages.size(), 3u);
        EXPECT_EQ(chat[1].messages[0].messageText, "Здорово!");
        EXPECT_EQ(chat[1].messages[1].messageText, "Так, дай подумать…");
        EXPECT_EQ(chat[1].messages[2].messageText, "Я уверен: Париж");
        ASSERT_EQ(chat[2].messages.size(), 2u);
        EXPECT_EQ(chat[2].messages[0].messageText, "Спасибо!");
        EXPECT_EQ(chat[2].messages[1].messageText, "Пока!");
        ASSERT_EQ(chat[3].messages.size(), 1u);
        EXPECT_EQ(chat[3].messages[0].messageText, "Удачи!");
        for (const auto& block : chat) {
            for (const auto& m : block.messages) {
                EXPECT_EQ(m.sender, block.sender);
                EXPECT_EQ(m.typingTime, 0.0f);
            }
        }
    }
}

TEST(LifelineEffects, EveryPhraseOfAListCanBeDrawn) {
    sv::Friend buddy(1, "Маша", platform::Sprite("friends/masha"), 0.0f, {"a", "b", "c"}, {"x"}, {"x"}, {"x"},
                     {"x"}, {"x"}, {"x"}, {"x"});
    platform::EngineRandom::Seed(9);
    std::set<std::string> greetings;
    for (int i = 0; i < 200; ++i) greetings.insert(LifelineEffects::FriendChat(buddy, RightAt(0))[0].messages[0].messageText);
    EXPECT_EQ(greetings, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
