#pragma once
// The quotes file's text turned into quotes (see XMLQuotesDataLoader for the
// format). Problems with single blocks, or with a count that is not a number,
// are logged as warnings and leave those quotes out; a file that cannot be
// used at all gives the reason instead.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/load_error.hpp"
#include "content/quote.hpp"

namespace sv {

struct QuotesFile {
    std::vector<Quote> quotes;       // the complete blocks, in id order
    std::optional<LoadError> error;  // set when the file cannot be used

    // file names the file in every message.
    static QuotesFile Read(const std::string& file, std::string_view text);
};

}  // namespace sv
