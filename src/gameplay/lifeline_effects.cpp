#include "gameplay/lifeline_effects.hpp"

#include <algorithm>
#include <string>

#include "content/friend.hpp"
#include "content/question.hpp"
#include "platform/random/random.hpp"

namespace sv {
namespace {

// A random phrase of a list. The friends' records are checked when they are
// loaded to hold at least one phrase per list; an empty one says nothing
// rather than reading past its end.
std::string RandomPhrase(const Friend::Phrases& phrases) {
    if (phrases.empty()) return {};
    return phrases[static_cast<std::size_t>(platform::EngineRandom::Range(0, static_cast<int>(phrases.size())))];
}

}  // namespace

LifelineEffects::Pick LifelineEffects::RandomRangeExcept(int minInclusive, int maxExclusive,
                                                         const std::vector<int>* except) {
    std::vector<int> candidates;
    for (int i = minInclusive; i < maxExclusive; ++i) {
        if (except && std::find(except->begin(), except->end(), i) != except->end()) continue;
        candidates.push_back(i);
    }
    if (candidates.empty()) return {};
    const int k = platform::EngineRandom::Range(0, static_cast<int>(candidates.size()));
    return {candidates[static_cast<std::size_t>(k)], true};
}

std::pair<int, int> LifelineEffects::TwoWrongAnswers(const Question& question) {
    const int right = question.GetRightAnswerID();
    const std::vector<int> first{right};
    const int a1 = RandomRangeExcept(0, 4, &first).value;
    const std::vector<int> second{right, a1};
    const int a2 = RandomRangeExcept(0, 4, &second).value;
    return {a1, a2};
}

std::vector<int> LifelineEffects::AudiencePercents(const Question& question) {
    std::vector<int> percents(4, 0);
    const int right = question.GetRightAnswerID();
    percents[static_cast<std::size_t>(right)] = platform::EngineRandom::Range(51, 101);
    int rest = 100 - percents[static_cast<std::size_t>(right)];
    int last = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == right || question.IsAnswerHidden(i)) continue;
        percents[static_cast<std::size_t>(i)] = platform::EngineRandom::Range(0, rest + 1);
        rest -= percents[static_cast<std::size_t>(i)];
        last = i;
    }
    if (rest != 0) percents[static_cast<std::size_t>(last)] += rest;
    return percents;
}

std::vector<Messages> LifelineEffects::FriendChat(const Friend& buddy, const Question& question) {
    auto said = [](std::vector<std::string> texts, Sender sender) {
        std::vector<Message> messages;
        messages.reserve(texts.size());
        for (auto& text : texts) messages.emplace_back(std::move(text), sender, 0.0f);
        return Messages(std::move(messages), sender);
    };

    // The phrases are drawn in chat order.
    std::vector<std::string> mine{RandomPhrase(buddy.GreetingsMine()), RandomPhrase(buddy.HelpRequest()),
                                  question.question, ANSWER_OPTIONS};
    for (const Answer& answer : question.GetPossibleAnswers()) mine.push_back(answer.answerText);

    const std::string& rightText = question.answers[static_cast<std::size_t>(question.GetRightAnswerID())].answerText;
    std::vector<std::string> theirs{RandomPhrase(buddy.GreetingsFrom()), RandomPhrase(buddy.HelpResponse())};
    theirs.push_back(RandomPhrase(buddy.HelpBefore()) + " " + rightText);

    std::vector<std::string> thanks{RandomPhrase(buddy.ThankPhrase()), RandomPhrase(buddy.GoodbyeMine())};
    std::vector<std::string> goodbye{RandomPhrase(buddy.GoodbyeFrom())};

    std::vector<Messages> chat;
    chat.push_back(said(std::move(mine), Sender::me));
    chat.push_back(said(std::move(theirs), Sender::friend_));
    chat.push_back(said(std::move(thanks), Sender::me));
    chat.push_back(said(std::move(goodbye), Sender::friend_));
    return chat;
}

}  // namespace sv
