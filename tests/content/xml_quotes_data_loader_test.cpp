#include "content/xml_quotes_data_loader.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content_error.hpp"
#include "content_test_support.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

namespace sv {
namespace {

using content_testing::DataAt;
using platform::log::Level;

TEST(QuotesTest, QuotesAreDrawnFromTheCompleteBlocks) {
    testing_support::TestRuntime runtime{DataAt(content_testing::FixtureData())};
    XMLQuotesDataLoader quotes;
    EXPECT_FALSE(quotes.IsLoaded());
    platform::log::ScopedLogCapture log;
    quotes.Load();
    ASSERT_TRUE(quotes.IsLoaded()) << quotes.LoadErrorText();
    EXPECT_TRUE(quotes.IsLoadingInstant());
    // Block 1 has no author: left out with a line naming it.
    EXPECT_TRUE(log.Contains(Level::Warning, "quotes/quotes.xml: id 1: left out"));
    platform::EngineRandom::Seed(3);
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        const Quote q = quotes.GetQuote();
        drawn.insert(q.quote + " — " + q.author);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"Цитата ноль. — Автор ноль", "Цитата два. — Автор два"}));
}

TEST(QuotesTest, ABrokenQuotesFileIsReportedAndServesNothing) {
    struct Case {
        const char* content;  // nullptr: no file at all
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, "quotes/quotes: the quotes file is missing"},
        {R"(<level count="0"></level>)", "quotes/quotes.xml: count: is \"0\"; the file needs at least one quote"},
        {R"(<level count="1"><block id="0">)", "quotes/quotes.xml: not well-formed XML"},
        {R"(<quotes count="1"/>)", "quotes/quotes.xml: the root element is not level"},
        {R"(<level count="2"><block id="0"><q q=""/><a a="y"/></block></level>)",
         "quotes/quotes.xml: none of the 2 quotes is complete"},
    };
    for (const auto& c : cases) {
        testing_support::TempDir data;
        if (c.content) content_testing::WriteText(data.Path() / "quotes" / "quotes.xml", c.content);
        testing_support::TestRuntime runtime{DataAt(data.Path())};
        XMLQuotesDataLoader quotes;
        platform::log::ScopedLogCapture log;
        quotes.Load();
        EXPECT_FALSE(quotes.IsLoaded()) << c.expected;
        EXPECT_EQ(quotes.LoadErrorText().rfind(c.expected, 0), 0u) << quotes.LoadErrorText();
        EXPECT_TRUE(log.Contains(Level::Error, c.expected)) << c.expected;
        EXPECT_THROW(quotes.GetQuote(), ContentError);
    }
}

TEST(QuotesTest, ACountBeyondTheBlocksHeldReadsOnlyThoseAndSaysSoOnce) {
    for (const char* count : {"100000", "2147483647"}) {
        testing_support::TempDir data;
        content_testing::WriteText(data.Path() / "quotes" / "quotes.xml",
                                   std::string(R"(<level count=")") + count +
                                       R"("><block id="0"><q q="Ноль"/><a a="А"/></block>)"
                                       R"(<block id="2"><q q="Два"/><a a="Б"/></block></level>)");
        testing_support::TestRuntime runtime{DataAt(data.Path())};
        XMLQuotesDataLoader quotes;
        platform::log::ScopedLogCapture log;
        quotes.Load();
        ASSERT_TRUE(quotes.IsLoaded()) << quotes.LoadErrorText();
        EXPECT_EQ(log.Entries().size(), 1u) << count;
        EXPECT_TRUE(log.Contains(Level::Warning, "quotes/quotes.xml: count: is \"" + std::string(count) + "\", but"))
            << count;
        std::set<std::string> drawn;
        for (int i = 0; i < 20; ++i) drawn.insert(quotes.GetQuote().quote);
        EXPECT_EQ(drawn, (std::set<std::string>{"Ноль", "Два"})) << count;
    }
}

TEST(QuotesTest, ACountThatIsNotANumberLeavesTheGameWithoutAQuoteAndSaysSoOnce) {
    testing_support::TempDir data;
    content_testing::WriteText(data.Path() / "quotes" / "quotes.xml",
                               R"(<level count="два"><block id="0"><q q="x"/><a a="y"/></block></level>)");
    testing_support::TestRuntime runtime{DataAt(data.Path())};
    XMLQuotesDataLoader quotes;
    platform::log::ScopedLogCapture log;
    quotes.Load();
    // A quote is decoration: nothing here stops a game from starting.
    EXPECT_EQ(quotes.LoadErrorText(), "");
    EXPECT_FALSE(quotes.HasQuotes());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(Level::Warning, "quotes/quotes.xml: count: is \"два\", not a number"));
    EXPECT_THROW(quotes.GetQuote(), ContentError);
}

TEST(QuotesTest, TheShippedQuotesAreAllComplete) {
    testing_support::TestRuntime runtime{DataAt(SV_SOURCE_DATA_DIR)};
    XMLQuotesDataLoader quotes;
    platform::log::ScopedLogCapture log;
    quotes.Load();
    EXPECT_TRUE(quotes.IsLoaded()) << quotes.LoadErrorText();
    EXPECT_EQ(log.Count(Level::Warning), 0);
}

}  // namespace
}  // namespace sv
