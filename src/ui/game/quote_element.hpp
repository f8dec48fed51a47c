#pragma once
// A quote and its author on the game-over view, a new one at every showing.

#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Text;
}

namespace sv {

class EventBus;
class IQuotesDataLoader;

class QuoteElement : public platform::Named<QuoteElement, platform::Component> {
public:
    platform::WeakRef<platform::Text> _qouteText;
    platform::WeakRef<platform::Text> _quoteAuthorText;

    // Takes the bus and the quotes loader from the scene's registry. The view
    // calls it when it sets itself up: it asks for a quote before it shows.
    void Init();
    // A quote drawn from the quotes loader; the labels are left empty when
    // the quotes could not be read.
    void ShowQuote();

private:
    EventBus* _eventBus = nullptr;
    IQuotesDataLoader* _quotesDataLoader = nullptr;
};

}  // namespace sv
