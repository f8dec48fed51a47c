#include "content/quotes_file.hpp"

#include <pugixml.hpp>

#include "content/block_index.hpp"
#include "content/int_text.hpp"
#include "platform/log/log.hpp"
#include "platform/xml/xml_elements.hpp"

namespace sv {

QuotesFile QuotesFile::Read(const std::string& file, std::string_view text) {
    QuotesFile result;
    const auto fail = [&](std::string entry, std::string rule) {
        result.quotes.clear();
        result.error = LoadError{file, std::move(entry), std::move(rule)};
        return result;
    };
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        return fail("", std::string("not well-formed XML (") + parsed.description() + " at byte " +
                            std::to_string(parsed.offset) + ")");
    }
    const pugi::xml_node root = document.child("level");
    if (!root) return fail("", "the root element is not level");
    const std::string declared = root.attribute("count").value();
    const auto count = int_text::Parse(declared);
    if (!count) {
        // A quote only decorates the game-over screen: the games go on.
        platform::log::Warning("Quotes: " + LoadError{file, "count",
                                                      "is \"" + declared +
                                                          "\", not a number; the game-over "
                                                          "screen shows no quote"}
                                                .Text());
        return result;
    }
    if (*count < 1) return fail("count", "is \"" + declared + "\"; the file needs at least one quote");
    BlockIndex index = BlockIndex::Of(document);
    index.KeepBelow(*count);
    if (std::string problem = index.CountProblem(declared, *count); !problem.empty()) {
        platform::log::Warning("Quotes: " + LoadError{file, "count", std::move(problem)}.Text());
    }
    for (const auto& [id, block] : index.blocks) {
        std::string quote = platform::xml::FirstElement(block).attribute("q").value();
        std::string author = platform::xml::LastElement(block).attribute("a").value();
        if (quote.empty() || author.empty()) {
            platform::log::Warning("Quotes: " + file + ": id " + std::to_string(id) +
                                   ": left out, the quote q or the author a is missing or empty");
            continue;
        }
        result.quotes.emplace_back(std::move(quote), std::move(author));
    }
    if (result.quotes.empty()) {
        return fail("", "none of the " + std::to_string(*count) + " quotes is complete");
    }
    return result;
}

}  // namespace sv
