#pragma once
// What is wrong with a piece of content: the file, the entry in it and the
// rule the entry breaks. The text goes to the log and to the player's
// message when a scene cannot start on broken data.

#include <string>

namespace sv {

struct LoadError {
    std::string file;   // as found in the data folder, e.g. "records/friends.json"
    std::string entry;  // e.g. "friends[2] «Бабушка Нина»"; empty when the whole file is at fault
    std::string rule;   // e.g. "helpBefore must hold at least one phrase"

    // "FILE: ENTRY: RULE" (or "FILE: RULE" without an entry).
    std::string Text() const;
};

}  // namespace sv
