#include "content/xml_quotes_data_loader.hpp"

#include "content/content_error.hpp"
#include "content/quotes_file.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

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
    const std::string resource = std::string(folder) + std::string(FILE_NAME);
    const auto& resources = platform::Runtime::Current().Res();
    const auto path = resources.Resolve(resource);
    _file = path ? path->lexically_relative(resources.DataDir()).generic_string() : resource;
    std::string why;
    auto text = path ? platform::Resources::ReadFile(*path, &why) : std::nullopt;
    if (!text) return Fail(_file, "", path ? "the quotes file cannot be read: " + why : "the quotes file is missing");
    QuotesFile read = QuotesFile::Read(_file, *text);
    if (read.error) return Fail(read.error->file, read.error->entry, read.error->rule);
    _quotes = std::move(read.quotes);
    _isLoaded = true;
    return true;
}

Quote XMLQuotesDataLoader::GetQuote() {
    if (!_isLoaded) {
        throw ContentError(_loadError ? *_loadError : LoadError{"quotes", "", "the quotes are not loaded"});
    }
    if (_quotes.empty()) throw ContentError(LoadError{_file, "", "the file gives no quote to show"});
    return _quotes[static_cast<std::size_t>(platform::EngineRandom::Range(0, static_cast<int>(_quotes.size())))];
}

}  // namespace sv
