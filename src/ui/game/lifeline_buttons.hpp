#pragma once
// The five lifeline buttons. Their class names are the stored lifeline type
// names, so they are never renamed.

#include "ui/game/lifeline.hpp"

namespace sv {

// Ask the audience: the game host answers with the audience's vote.
class AudienceHelpLifeline : public platform::Named<AudienceHelpLifeline, Lifeline> {
protected:
    void Use() override;
};

// The shield: one wrong answer on the current question does not end the game.
class CanMakeMistakeLifeline : public platform::Named<CanMakeMistakeLifeline, Lifeline> {
protected:
    void Use() override;
};

// A replacement question on the same rung.
class ChangeQuestionLifeline : public platform::Named<ChangeQuestionLifeline, Lifeline> {
protected:
    void Use() override;
};

// Two wrong answers taken away.
class FiftyFiftyLifeline : public platform::Named<FiftyFiftyLifeline, Lifeline> {
protected:
    void Use() override;
};

// A chat with a friend who names an answer; the question's clock waits meanwhile.
class FriendHelpLifeline : public platform::Named<FriendHelpLifeline, Lifeline> {
protected:
    void Use() override;
};

}  // namespace sv
