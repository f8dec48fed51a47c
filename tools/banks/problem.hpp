#pragma once
// One thing wrong with the content, as the bank tool prints it:
//   FILE: id N: problem        (a block of a bank)
//   FILE: problem              (the file as a whole)

#include <optional>
#include <string>

namespace banks {

struct Problem {
    std::string file;        // relative to the data folder checked, e.g. "questions/music/q3.xml"
    std::optional<int> id;   // the block, when one is at fault
    std::string text;

    std::string Line() const {
        return file + ": " + (id ? "id " + std::to_string(*id) + ": " : std::string()) + text;
    }
};

}  // namespace banks
