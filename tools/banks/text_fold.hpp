#pragma once
// Text as the bank checks measure and compare it.
//
// Lengths are counted in characters (Unicode code points of the UTF-8 text),
// as the screens lay them out, never in bytes: «Ёж» is two characters.
//
// Two questions are compared by their folded words: the text is split at
// everything that is not a letter or a digit (blanks, punctuation, «ёлочки»,
// dashes, hyphens, apostrophes), letters are lowered (Latin, Latin-1, Greek
// and Cyrillic capitals), ё is read as е, and stress marks (combining accents)
// are dropped. So «Ёлка», ёлка! and ЕЛКА are the same single word "елка".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace banks {

// Characters of UTF-8 text; a byte that is not valid UTF-8 counts as one.
std::size_t CodePoints(std::string_view utf8);

// The folded words of a text, in the order they appear (repeats kept).
std::vector<std::string> FoldedWords(std::string_view utf8);

// The folded words joined by single blanks: two texts with the same key are
// the same text written with other capitals, ё/е, punctuation or blanks.
std::string FoldedKey(std::string_view utf8);

}  // namespace banks
