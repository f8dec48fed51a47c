#pragma once
// The quotes of the game-over screen, from data/quotes/quotes.xml:
//   <level count="2">
//     <block id="0"><quote q="..."/><author a="..."/></block>
//     ...
//   </level>
// The first child element of a block carries the quote, the last its author.
//
// Load reads the file once. A missing or malformed file, or a count below 1,
// leaves the loader not loaded with the reason in LoadErrorText. A count
// that is not a number is logged and leaves the loader loaded with no quote
// (HasQuotes is false): a quote only decorates the game-over screen, so the
// games go on. A block in 0 .. count-1 with an empty quote or author is left
// out with a warning; a count that claims more ids than the file holds
// blocks for is said in one line, and quotes are drawn from the rest.

#include <optional>
#include <string>
#include <vector>

#include "content/load_error.hpp"
#include "content/loader.hpp"
#include "content/quote.hpp"

namespace sv {

class XMLQuotesDataLoader : public IQuotesDataLoader {
public:
    static constexpr std::string_view FILE_NAME = "quotes";

    bool IsLoaded() const override { return _isLoaded; }
    // Reads the file; raises no signal.
    void Load() override;
    bool IsLoadingInstant() const override { return true; }
    std::string LoadErrorText() const override { return _loadError ? _loadError->Text() : ""; }

    // A quote drawn at random on every call (the same one may come twice in a
    // row). Throws ContentError when there is none (see HasQuotes).
    Quote GetQuote() override;
    bool HasQuotes() const override { return _isLoaded && !_quotes.empty(); }

    // Reads the quotes file from the resource folder ("quotes/").
    bool LoadFile(std::string_view folder);

private:
    bool Fail(std::string file, std::string entry, std::string rule);

    bool _isLoaded = false;
    std::string _file;  // as named in messages

    std::vector<Quote> _quotes;  // the good blocks, in id order
    std::optional<LoadError> _loadError;
};

}  // namespace sv
