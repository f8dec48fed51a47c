#pragma once
// The longest texts the game's screens lay out, in characters (code points):
// the question panel, one answer button, the quote on the game-over screen.

#include <cstddef>
#include <string>

namespace banks {

constexpr std::size_t kMaxQuestionChars = 140;
constexpr std::size_t kMaxAnswerChars = 40;
constexpr std::size_t kMaxQuoteChars = 160;

// "the question is 152 characters long; the screen fits at most 140"
inline std::string TooLong(const std::string& what, std::size_t chars, std::size_t limit) {
    return what + " is " + std::to_string(chars) + " characters long; the screen fits at most " + std::to_string(limit);
}

}  // namespace banks
