#include "ui/game/quote_element.hpp"

#include "content/loader.hpp"
#include "content/quote.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "platform/ui/text.hpp"

namespace sv {

void QuoteElement::Init() {
    auto& registry = ServiceLocator::Current();
    _eventBus = registry.Get<EventBus>();
    _quotesDataLoader = registry.Get<IQuotesDataLoader>();
}

void QuoteElement::ShowQuote() {
    std::string quote;
    std::string author;
    // A quote only decorates the screen: with none to draw (a file that could
    // not be read, or one that holds none) the view shows none.
    if (_quotesDataLoader && _quotesDataLoader->HasQuotes()) {
        const Quote drawn = _quotesDataLoader->GetQuote();
        quote = drawn.quote;
        author = drawn.author;
    }
    if (platform::Text* text = _qouteText.Get()) text->text = quote;
    if (platform::Text* text = _quoteAuthorText.Get()) text->text = author;
}

}  // namespace sv
