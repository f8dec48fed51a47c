#pragma once
// The checks of the shipped content, as the bank tool runs them over a data
// folder:
//  - every bank of every collection folder under questions/: well-formed
//    XML, root "level", count = the number of blocks, ids 0 ... count-1 in
//    document order, each block with its question, four non-empty answers
//    and a right answer r of 0 to 3; a question of at most 140 characters and
//    answers of at most 40;
//  - across all collections: no question text twice (an error), and no two
//    questions nearly the same (a warning); see duplicate_finder.hpp;
//  - against records/: every collection of the catalogue has a bank for each
//    rung of the level, its totalQuestions equals the blocks present, the
//    catalogue's ids run 0 ... n-1 and its names are plain collection names,
//    every friend has all eight phrase lists filled;
//  - quotes/quotes.xml: well-formed, count = the number of blocks, ids in
//    order, each quote with its text (at most 160 characters, none twice)
//    and author.

#include <filesystem>
#include <string>
#include <vector>

#include "banks/problem.hpp"

namespace banks {

struct CheckReport {
    std::vector<Problem> problems;  // errors: the content must not ship so
    std::vector<Problem> warnings;  // for a reader to look at; they pass
    int banks = 0;
    int collections = 0;
    int blocks = 0;
    int quotes = 0;
    int friends = 0;

    bool Ok() const { return problems.empty(); }
    std::string Summary() const;
};

class ContentChecker {
public:
    // Checks the data folder; problem lines name files as dir / relative path.
    static CheckReport CheckDataDir(const std::filesystem::path& dir);

    // The rules of one bank by itself (all but the duplicate checks).
    static std::vector<Problem> CheckBank(const std::filesystem::path& file, const std::string& name);
};

}  // namespace banks
