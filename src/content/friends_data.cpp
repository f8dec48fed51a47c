#include "content/friends_data.hpp"

#include <string>

#include "content/record_file.hpp"

namespace sv {

FriendsData FriendsData::Load(const platform::Resources& resources, std::string_view resourcePath) {
    return FromRecord(RecordFile::Load(resources, resourcePath));
}

FriendsData FriendsData::FromRecord(const RecordFile& record) {
    const auto& list = record.Array(record.Root(), "friends", "");
    if (list.empty()) record.Fail("friends", "must hold at least one friend");
    std::vector<Friend> friends;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& item = list[i];
        std::string entry = "friends[" + std::to_string(i) + "]";
        if (!item.is_object()) record.Fail(entry, "must be an object");
        if (const auto name = item.find("name"); name != item.end() && name->is_string() &&
                                                     !name->get_ref<const std::string&>().empty()) {
            entry += " «" + name->get<std::string>() + "»";
        }
        const int id = record.Int(item, "id", entry);
        std::string name = record.String(item, "name", entry);
        if (name.empty()) record.Fail(entry, "name must not be empty: it is shown in the chat");
        std::string photo = record.String(item, "photo", entry);
        const float mistakeChance = record.Float(item, "mistakeChance", entry);
        const auto phrases = [&](std::string_view key) {
            auto lines = record.StringList(item, key, entry);
            if (lines.empty()) record.Fail(entry, std::string(key) + " must hold at least one phrase");
            return lines;
        };
        auto greetingsMine = phrases("greetingsMine");
        auto greetingsFrom = phrases("greetingsFrom");
        auto helpRequest = phrases("helpRequest");
        auto helpResponse = phrases("helpResponse");
        auto helpBefore = phrases("helpBefore");
        auto thankPhrase = phrases("thankPhrase");
        auto goodbyeMine = phrases("goodbyeMine");
        auto goodbyeFrom = phrases("goodbyeFrom");
        friends.emplace_back(id, std::move(name), platform::Sprite(std::move(photo)), mistakeChance,
                             std::move(greetingsMine), std::move(greetingsFrom), std::move(helpRequest),
                             std::move(helpResponse), std::move(helpBefore), std::move(thankPhrase),
                             std::move(goodbyeMine), std::move(goodbyeFrom));
    }
    return FriendsData(std::move(friends));
}

}  // namespace sv
