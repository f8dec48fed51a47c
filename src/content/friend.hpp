#pragma once
// A friend the player can call with the phone-a-friend lifeline, with the
// phrases the chat is made of. Every phrase list holds at least one phrase.

#include <string>
#include <utility>
#include <vector>

#include "platform/resources/sprite.hpp"

namespace sv {

class Friend {
public:
    using Phrases = std::vector<std::string>;

    Friend(int id, std::string name, platform::Sprite photo, float mistakeChance, Phrases greetingsMine,
           Phrases greetingsFrom, Phrases helpRequest, Phrases helpResponse, Phrases helpBefore,
           Phrases thankPhrase, Phrases goodbyeMine, Phrases goodbyeFrom)
        : _id(id),
          _name(std::move(name)),
          _photo(std::move(photo)),
          _mistakeChance(mistakeChance),
          _greetingsMine(std::move(greetingsMine)),
          _greetingsFrom(std::move(greetingsFrom)),
          _helpRequest(std::move(helpRequest)),
          _helpResponse(std::move(helpResponse)),
          _helpBefore(std::move(helpBefore)),
          _thankPhrase(std::move(thankPhrase)),
          _goodbyeMine(std::move(goodbyeMine)),
          _goodbyeFrom(std::move(goodbyeFrom)) {}

    int ID() const { return _id; }
    const std::string& Name() const { return _name; }  // shown as the chat partner
    const platform::Sprite& Photo() const { return _photo; }
    float MistakeChance() const { return _mistakeChance; }  // authored, not used by the rules yet
    const Phrases& GreetingsMine() const { return _greetingsMine; }  // the player says hello
    const Phrases& GreetingsFrom() const { return _greetingsFrom; }  // the friend answers
    const Phrases& HelpRequest() const { return _helpRequest; }      // the player asks for help
    const Phrases& HelpResponse() const { return _helpResponse; }    // the friend starts thinking
    const Phrases& HelpBefore() const { return _helpBefore; }        // said before the answer named
    const Phrases& ThankPhrase() const { return _thankPhrase; }      // the player thanks
    const Phrases& GoodbyeMine() const { return _goodbyeMine; }
    const Phrases& GoodbyeFrom() const { return _goodbyeFrom; }

private:
    int _id;
    std::string _name;
    platform::Sprite _photo;
    float _mistakeChance;
    Phrases _greetingsMine;
    Phrases _greetingsFrom;
    Phrases _helpRequest;
    Phrases _helpResponse;
    Phrases _helpBefore;
    Phrases _thankPhrase;
    Phrases _goodbyeMine;
    Phrases _goodbyeFrom;
};

}  // namespace sv
