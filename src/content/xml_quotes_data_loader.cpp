#include "content/xml_quotes_data_loader.hpp"

#include "content/content_error.hpp"
#include "content/int_text.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"
#include "platform/xml/xml_elements.hpp"

namespace sv {
void XMLQuotesDataLoader::Load() {
    LoadFile(StringConstants::QUOTES_PATH);
    if (_loadError) platform::log::Error("Quotes: " + _loadError->Text());
}

bool XMLQuotesDataLoader::Fail(std::string file, std::string entry, std::string rule) {
    _loadError = LoadError{std::move(file), std::move(entry), std::move(rule)};
    _isLoaded = false;
    return false;
}

bool XMLQuotesDataLoader::LoadFile(std::string_view folder) {
    _isLoaded = false;
    _loadError.reset();
    _quotes.clear();
    _quotesCount = 0;
    _xmlDocument.reset();
    _rootNode = {};
    const std::string resource = std::string(folder) + std::string(FILE_NAME);
    const auto& resources = platform::Runtime::Current().Res();
    const auto path = resources.Resolve(resource);
    const std::string file = path ? path->lexically_relative(resources.DataDir()).generic_string() : resource;
    auto text = path ? platform::Resources::ReadFile(*path) : std::nullopt;
    if (!text) return Fail(file, "", "the quotes file is missing");
    _xmlData = std::move(*text);
    const pugi::xml_parse_result parsed = _xmlDocument.load_buffer(_xmlData.data(), _xmlData.size());
    if (!parsed) {
        return Fail(file, "", std::string("not well-formed XML (") + parsed.description() + " at byte " +
                                  std::to_string(parsed.offset) + ")");
    }
    _rootNode = _xmlDocument.child("level");
    if (!_rootNode) return Fail(file, "", "the root element is not level");
    _quotesCount = int_text::Parse(_rootNode.attribute("count").value()).value_or(0);
    if (_quotesCount < 1) {
        return Fail(file, "count", "is \"" + std::string(_rootNode.attribute("count").value()) +
                                       "\"; the file needs at least one quote");
    }
    for (int id = 0; id < _quotesCount; ++id) {
        const std::string idText = std::to_string(id);
        const pugi::xml_node block = _xmlDocument.find_node([&](const pugi::xml_node& node) {
            return node.type() == pugi::node_element && std::string_view(node.name()) == "block" &&
                   idText == node.attribute("id").value();
        });
        std::string quote = block ? platform::xml::FirstElement(block).attribute("q").value() : "";
        std::string author = block ? platform::xml::LastElement(block).attribute("a").value() : "";
        if (quote.empty() || author.empty()) {
            platform::log::Warning("Quotes: " + file + ": id " + idText + ": left out, " +
                                   (block ? "the quote q or the author a is missing or empty"
                                          : "there is no block with this id"));
            continue;
        }
        _quotes.emplace_back(std::move(quote), std::move(author));
    }
    if (_quotes.empty()) return Fail(file, "", "none of the " + std::to_string(_quotesCount) + " quotes is complete");
    _isLoaded = true;
    return true;
}

Quote XMLQuotesDataLoader::GetQuote() {
    if (!_isLoaded) {
        throw ContentError(_loadError ? *_loadError : LoadError{"quotes", "", "the quotes are not loaded"});
    }
    return _quotes[static_cast<std::size_t>(platform::EngineRandom::Range(0, static_cast<int>(_quotes.size())))];
}

}  // namespace sv
