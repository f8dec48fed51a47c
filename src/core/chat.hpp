#pragma once
// The friend chat carried by ShowChatWithFriendSignal: blocks of consecutive
// messages, each block written by one side.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sv {

// Who wrote a message. The friend's side is spelled friend_ because "friend"
// is a C++ keyword; the stored values are 0 and 1.
enum class Sender : std::int32_t {
    me = 0,       // the player
    friend_ = 1,  // the friend on the other end of the chat
};

struct Message {
    std::string messageText;
    Sender sender;
    float typingTime;  // seconds; the chats we build use 0 and nothing reads it yet

    Message(std::string messageText, Sender sender, float typingTime)
        : messageText(std::move(messageText)), sender(sender), typingTime(typingTime) {}

    bool operator==(const Message&) const = default;
};

// One block of messages by the same side.
struct Messages {
    std::vector<Message> messages;
    Sender sender;

    Messages(std::vector<Message> messages, Sender sender) : messages(std::move(messages)), sender(sender) {}

    bool operator==(const Messages&) const = default;
};

}  // namespace sv
