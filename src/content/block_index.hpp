#pragma once
// The blocks of a bank or quotes file by id. A block is found by its id
// written as plain decimal text ("7", not "07" or "+7"); when two blocks
// share an id the first in document order wins, as a search would find it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace sv {

struct BlockIndex {
    std::vector<std::pair<int, pugi::xml_node>> blocks;  // by id, ascending, one per id
    int allBlocks = 0;                                   // every "block" element, with an id or not

    // Reads the whole document without recursion, so no nesting depth runs
    // the stack out.
    static BlockIndex Of(const pugi::xml_document& document);

    // Leaves only the ids 0 .. count-1.
    void KeepBelow(int count);

    // The problem with a count that claims ids no block holds ("is "N", but
    // ..."), or empty when every id has its block. declared is the count as
    // written in the file.
    std::string CountProblem(std::string_view declared, int count) const;
};

}  // namespace sv
