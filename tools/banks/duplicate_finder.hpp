#pragma once
// Finds questions asked twice, in one collection or across collections.
//
//  - The same question: two texts with the same folded words in the same
//    order (see text_fold.hpp), whatever their capitals, ё/е, punctuation or
//    blanks. An error.
//  - Nearly the same question: over the two questions' sets of folded words
//    (each distinct word once), the smaller set has at least 80 % of its
//    words in the other, and at least two of them: shared >= 80 % of
//    min(|A|, |B|). Measuring against the smaller set catches a question that
//    repeats another with a few words added («Кто расписал потолок
//    Сикстинской капеллы?» and the same «... в Ватикане?»), which a measure
//    over both sets (Jaccard) lets through; the two-word floor keeps a
//    one-word question from matching every question that holds that word.
//    A warning: the two texts may still ask different facts («самая длинная
//    кость» and «самая маленькая кость»), a reader decides.
//
// Each finding is reported on the question added later and names the one
// added first, by file and block id.
//
// The search indexes words and never compares every pair: a pair can reach
// the share only if it shares one of the rarest few words of its smaller
// question (with n words and m needed, one of its n - m + 1 rarest), so only
// the questions holding those words are measured.

#include <optional>
#include <string>
#include <vector>

#include "banks/problem.hpp"

namespace banks {

struct DuplicateFindings {
    std::vector<Problem> same;    // errors
    std::vector<Problem> nearly;  // warnings
};

class DuplicateFinder {
public:
    static constexpr int kNearPercent = 80;
    static constexpr int kNearMinShared = 2;

    // `file` as printed in problem lines; texts are added in the order the
    // findings name them (the later names the earlier).
    void Add(std::string file, std::optional<int> id, std::string text);

    DuplicateFindings Find() const;

private:
    struct Entry {
        std::string file;
        std::optional<int> id;
        std::string text;
        std::string key;
        std::vector<std::string> words;  // distinct folded words, sorted
    };
    std::vector<Entry> _entries;
};

}  // namespace banks
