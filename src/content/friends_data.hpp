#pragma once
// The friends asset: everyone the player can call, read from
// data/records/friends.json.

#include <string_view>
#include <vector>

#include "content/friend.hpp"
#include "platform/resources/resources.hpp"

namespace sv {

class RecordFile;

class FriendsData {
public:
    static constexpr std::string_view RESOURCE_PATH = "records/friends";

    explicit FriendsData(std::vector<Friend> friends) : _friends(std::move(friends)) {}

    // Reads and checks the record. Throws ContentError when there is no
    // friend, a field is missing or of the wrong type, or one of a friend's
    // eight phrase lists is empty (the chat needs a line from each).
    static FriendsData Load(const platform::Resources& resources, std::string_view resourcePath = RESOURCE_PATH);
    static FriendsData FromRecord(const RecordFile& record);

    const std::vector<Friend>& Friends() const { return _friends; }

private:
    std::vector<Friend> _friends;
};

}  // namespace sv
