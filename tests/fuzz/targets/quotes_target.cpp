// The quotes file: every quote it gives is complete, and a file it refuses
// says why.

#include "content/quotes_file.hpp"
#include "fuzz_targets.hpp"

namespace sv::fuzz {

int Quotes(const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    const QuotesFile read = QuotesFile::Read("quotes/quotes.xml", Text(data, size));
    if (read.error) {
        Expect(read.quotes.empty(), "a refused file gives no quotes");
        Expect(!read.error->rule.empty(), "a refused file says why");
        return 0;
    }
    for (const Quote& quote : read.quotes) {
        Expect(!quote.quote.empty() && !quote.author.empty(), "every quote has its text and its author");
    }
    return 0;
}

}  // namespace sv::fuzz
