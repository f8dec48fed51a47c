// The game-over quote: one drawn per showing, and none (never a failure)
// when the quotes file holds none the game could read.

#include "ui/game/quote_element.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "content/loader.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "support/test_runtime.hpp"

namespace {

class FakeQuotes : public sv::IQuotesDataLoader {
public:
    bool has = true;
    bool IsLoaded() const override { return true; }  // loaded, as a file with a count that is not a number is
    void Load() override {}
    bool IsLoadingInstant() const override { return true; }
    bool HasQuotes() const override { return has; }
    sv::Quote GetQuote() override {
        if (!has) throw std::runtime_error("no quote to draw");
        return {"Знание — сила.", "Фрэнсис Бэкон"};
    }
};

TEST(QuoteElement, ShowsADrawnQuoteOrNoneWhenThereIsNoneToDraw) {
    testing_support::TestRuntime rt;
    sv::EventBus bus;
    FakeQuotes quotes;
    sv::ServiceLocator::Initialize();
    sv::ServiceLocator::Current().Register<sv::EventBus>(&bus);
    sv::ServiceLocator::Current().Register<sv::IQuotesDataLoader>(&quotes);
    platform::SceneObject& object = rt.World().CreateObject("Quote");
    auto& element = object.AddComponent<sv::QuoteElement>();
    auto& text = object.CreateChild("QouteText").AddComponent<platform::Text>();
    auto& author = object.CreateChild("QuoteAuthorText").AddComponent<platform::Text>();
    element._qouteText = &text;
    element._quoteAuthorText = &author;
    element.Init();

    element.ShowQuote();
    EXPECT_EQ(text.text, "Знание — сила.");
    EXPECT_EQ(author.text, "Фрэнсис Бэкон");
    quotes.has = false;
    EXPECT_NO_THROW(element.ShowQuote());
    EXPECT_EQ(text.text, "");
    EXPECT_EQ(author.text, "");
    sv::ServiceLocator::Initialize();
}

}  // namespace
