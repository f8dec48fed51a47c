#pragma once
// Reading one bank file for checking: the parsed document and what the
// checks need from each block, in document order.
//
// A bank: root "level" with "count"; "block" elements with "id"; in each
// block the first child element carries the question "q", the last one the
// answers "a" to "d" and the right one "r" (0 for a ... 3 for d).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "banks/problem.hpp"

namespace banks {

struct BankBlock {
    std::optional<int> id;      // nothing when missing or not a number
    std::string idText;         // as written
    std::string question;       // empty when missing
    std::vector<std::string> problems;  // what is wrong with the block's parts
};

struct BankFile {
    std::string name;  // as printed in problem lines
    pugi::xml_document document;
    bool wellFormed = false;
    std::optional<int> count;  // nothing when missing or not a number
    std::string countText;
    std::vector<BankBlock> blocks;  // in document order

    // Reads and parses; problems with the file as a whole go to `problems`.
    static std::unique_ptr<BankFile> Read(const std::filesystem::path& path, std::string name,
                                          std::vector<Problem>& problems);
};

// Whole numbers as the game reads them: blanks and a sign allowed, nothing else.
std::optional<int> ParseInt(std::string_view text);

// Every "block" element below the node, in document order.
std::vector<pugi::xml_node> Blocks(const pugi::xml_node& node);

}  // namespace banks
