#include "core/service_locator.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "content/loader.hpp"
#include "content/question.hpp"
#include "content/quote.hpp"
#include "core/event_bus.hpp"
#include "platform/log/log.hpp"

namespace sv {
namespace {

using platform::log::Level;
using platform::log::ScopedLogCapture;

class ScoreController : public IService {};

// One object serving two loader interfaces: it reaches IService through both.
class BothLoaders : public IQuotesDataLoader, public IQuestionsDataLoader {
public:
    bool IsLoaded() const override { return true; }
    void Load() override {}
    bool IsLoadingInstant() const override { return true; }
    Quote GetQuote() override { return Quote("Знание — сила.", "Ф. Бэкон"); }
    bool HasQuotes() const override { return true; }
    std::shared_ptr<Question> GetQuestion(int) override { return nullptr; }
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void SetUp() override { ServiceLocator::Initialize(); }
    ServiceLocator& registry() { return ServiceLocator::Current(); }
};

TEST_F(ServiceLocatorTest, AServiceIsFoundOnlyUnderTheTypeItWasRegisteredAs) {
    BothLoaders loaders;
    registry().Register<IQuestionsDataLoader>(&loaders);

    EXPECT_EQ(registry().Get<IQuestionsDataLoader>(), static_cast<IQuestionsDataLoader*>(&loaders));
    ScopedLogCapture log;
    EXPECT_THROW(registry().Get<BothLoaders>(), InvalidOperationError);
    EXPECT_TRUE(log.Contains(Level::Error, "BothLoaders not registered with ServiceLocator"));
}

TEST_F(ServiceLocatorTest, InterfacesReachingIServiceTwiceGiveBackTheirOwnPointers) {
    BothLoaders loaders;
    registry().Register<IQuotesDataLoader>(&loaders);
    registry().Register<IQuestionsDataLoader>(&loaders);

    IQuotesDataLoader* quotes = registry().Get<IQuotesDataLoader>();
    IQuestionsDataLoader* questions = registry().Get<IQuestionsDataLoader>();
    EXPECT_EQ(quotes, static_cast<IQuotesDataLoader*>(&loaders));
    EXPECT_EQ(questions, static_cast<IQuestionsDataLoader*>(&loaders));
    // Calls through the pointers reach the object (a wrong adjustment would not).
    EXPECT_EQ(quotes->GetQuote().author, "Ф. Бэкон");
    EXPECT_TRUE(questions->IsLoadingInstant());
}

TEST_F(ServiceLocatorTest, DuplicateRegistrationKeepsTheFirstAndLogsTheKey) {
    EventBus first, second;
    registry().Register<EventBus>(&first);
    ScopedLogCapture log;
    registry().Register<EventBus>(&second);

    EXPECT_EQ(registry().Get<EventBus>(), &first);
    ASSERT_EQ(log.Count(Level::Error), 1);
    EXPECT_EQ(log.Entries()[0].text,
              "Attempted to register service of type EventBus which is already registered with the ServiceLocator.");
}

TEST_F(ServiceLocatorTest, MissingServiceIsLoggedAndThrows) {
    ScopedLogCapture log;
    EXPECT_THROW(registry().Get<ScoreController>(), InvalidOperationError);
    ASSERT_EQ(log.Count(Level::Error), 1);
    EXPECT_EQ(log.Entries()[0].text, "ScoreController not registered with ServiceLocator");
}

TEST_F(ServiceLocatorTest, ANullRegistrationIsFoundAsNull) {
    registry().Register<ScoreController>(nullptr);
    ScopedLogCapture log;
    EXPECT_EQ(registry().Get<ScoreController>(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ServiceLocatorTest, UnregisterRemovesTheKeyAndLogsAMissingOne) {
    ScoreController score;
    registry().Register<ScoreController>(&score);
    registry().Unregister<ScoreController>();
    {
        ScopedLogCapture log;
        EXPECT_THROW(registry().Get<ScoreController>(), InvalidOperationError);
    }
    ScopedLogCapture log;
    registry().Unregister<ScoreController>();
    ASSERT_EQ(log.Count(Level::Error), 1);
    EXPECT_EQ(log.Entries()[0].text,
              "Attempted to unregister service of type ScoreController which is not registered with the ServiceLocator");
}

TEST_F(ServiceLocatorTest, InitializeStartsAnEmptyRegistry) {
    ScoreController score;
    registry().Register<ScoreController>(&score);
    ServiceLocator::Initialize();
    ScopedLogCapture log;
    EXPECT_THROW(registry().Get<ScoreController>(), InvalidOperationError);
    // The new registry takes the key again without complaint.
    registry().Register<ScoreController>(&score);
    EXPECT_EQ(registry().Get<ScoreController>(), &score);
}

namespace menu {
struct Settings : IService {};
}  // namespace menu
namespace game {
struct Settings : IService {};
}  // namespace game

TEST_F(ServiceLocatorTest, TypesWithTheSameShortNameAreNotConfused) {
    menu::Settings settings;
    registry().Register<menu::Settings>(&settings);

    ScopedLogCapture log;
    EXPECT_THROW(registry().Get<game::Settings>(), InvalidOperationError);
    EXPECT_TRUE(log.Contains(Level::Error, "Settings not registered with ServiceLocator"));
    registry().Unregister<game::Settings>();  // must not remove the other class's entry
    EXPECT_EQ(registry().Get<menu::Settings>(), &settings);
}

}  // namespace
}  // namespace sv
