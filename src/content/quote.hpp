#pragma once
// A quote shown on the game-over screen.

#include <string>
#include <utility>

namespace sv {

struct Quote {
    const std::string quote;
    const std::string author;

    Quote(std::string quote, std::string author) : quote(std::move(quote)), author(std::move(author)) {}
};

}  // namespace sv
