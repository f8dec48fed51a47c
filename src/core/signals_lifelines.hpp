#pragma once
// Signals of the lifelines (game scene).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/chat.hpp"
#include "platform/resources/sprite.hpp"

namespace sv {

struct UseFiftyFiftyLifelineSignal {};

// The two wrong answers removed by fifty-fifty.
struct HideTwoWrongAnswersSignal {
    const int hideAnswerID1;
    const int hideAnswerID2;

    HideTwoWrongAnswersSignal(int hideAnswerID1, int hideAnswerID2)
        : hideAnswerID1(hideAnswerID1), hideAnswerID2(hideAnswerID2) {}
};

struct UseAskTheAudienceLifelineSignal {};

// The audience vote: one percentage per answer, in answer order.
struct ShowAudienceDecisionSignal {
    const std::vector<int> audiencePercents;

    explicit ShowAudienceDecisionSignal(std::vector<int> audiencePercents)
        : audiencePercents(std::move(audiencePercents)) {}
};

struct UseFriendHelpLifelineSignal {};

// The friend's name, photo and the chat to play.
struct ShowChatWithFriendSignal {
    std::string name;
    platform::Sprite photo;
    std::vector<Messages> messages;

    ShowChatWithFriendSignal(std::string name, platform::Sprite photo, std::vector<Messages> messages)
        : name(std::move(name)), photo(std::move(photo)), messages(std::move(messages)) {}
};

// The friend chat was closed.
struct CloseLifelineDialogSignal {};

// Replace the current question.
struct ChangeQuestionSignal {};

struct UseCanMakeMistakeSignal {};

// The shield is on for the current question. AnswersExcluded holds the
// answers fifty-fifty already removed from it, and is empty (no list at all,
// as opposed to an empty list) when fifty-fifty was not used on it.
struct ProtectQuestionFromMistakeSignal {
    const std::optional<std::vector<int>> AnswersExcluded;

    explicit ProtectQuestionFromMistakeSignal(std::optional<std::vector<int>> answersExcluded)
        : AnswersExcluded(std::move(answersExcluded)) {}
};

// The shield was used up by a wrong answer; AnswersExcluded as above.
struct RemoveProtectionFromMistakeSignal {
    const std::optional<std::vector<int>> AnswersExcluded;

    explicit RemoveProtectionFromMistakeSignal(std::optional<std::vector<int>> answersExcluded)
        : AnswersExcluded(std::move(answersExcluded)) {}
};

// Declared for the lifeline buttons; never raised nor handled in play.
struct InstantiateLifelineButtonTemplateSignal {
    std::string lifelineType;
    int lifelineID;

    InstantiateLifelineButtonTemplateSignal(std::string lifelineType, int lifelineID)
        : lifelineType(std::move(lifelineType)), lifelineID(lifelineID) {}
};

// Declared for the lifeline buttons; never raised in play.
struct UseLifelineSignal {
    int lifelineID;

    explicit UseLifelineSignal(int lifelineID) : lifelineID(lifelineID) {}
};

}  // namespace sv
