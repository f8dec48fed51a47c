#pragma once
// Whole numbers written as text in the XML content (counts, ids, the right
// answer). Surrounding blanks and a sign are accepted; anything else, or a
// number outside int, is not a number.

#include <optional>
#include <string_view>

namespace sv::int_text {

std::optional<int> Parse(std::string_view text);

}  // namespace sv::int_text
