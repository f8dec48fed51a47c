#include "content/config_data_loader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/asset_friends_loader.hpp"
#include "content/asset_game_theme_data_loader.hpp"
#include "content/asset_level_loader.hpp"
#include "content/xml_questions_data_loader.hpp"
#include "content/xml_quotes_data_loader.hpp"
#include "content_test_support.hpp"

namespace sv {
namespace {

// Everything the loading raises, in order.
struct Journal {
    std::vector<std::string> lines;
    std::vector<ILoader*> reported;
    void OnDataLoaded(const DataLoadedSignal& s) {
        reported.push_back(s.Loader);
        lines.push_back("loaded");
    }
    void OnProgress(const LoadProgressChangedSignal& s) { lines.push_back("progress " + std::to_string(s.Progress)); }
    void OnAllLoaded(const AllDataLoadedSignal&) { lines.push_back("all"); }
};

class ConfigDataLoaderTest : public ::testing::Test {
protected:
    ConfigDataLoaderTest() {
        ServiceLocator::Initialize();
        ServiceLocator::Current().Register<EventBus>(&bus);
        // The journal listens after the config loader has subscribed, as the
        // other services of a scene would; subscribe it now with a higher
        // priority so it sees each report before the counting reacts.
        bus.Subscribe<DataLoadedSignal>(&journal, &Journal::OnDataLoaded, 1);
        bus.Subscribe<LoadProgressChangedSignal>(&journal, &Journal::OnProgress);
        bus.Subscribe<AllDataLoadedSignal>(&journal, &Journal::OnAllLoaded);
    }

    testing_support::TestRuntime runtime{content_testing::DataAt(content_testing::FixtureData())};
    EventBus bus;
    Journal journal;
    ConfigDataLoader config;
};

TEST_F(ConfigDataLoaderTest, TheMenuSceneLoadsItsCatalogueAndIsDone) {
    auto& themes = runtime.World().CreateObject("Catalogue").AddComponent<AssetGameThemeDataLoader>();
    config.Init({&themes});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"loaded", "progress " + std::to_string(1.0f), "all"}));
    EXPECT_EQ(journal.reported, (std::vector<ILoader*>{&themes}));
}

TEST_F(ConfigDataLoaderTest, TheGameSceneCountsOnlyTheLoadersThatReport) {
    XMLQuestionsDataLoader questions("three");
    XMLQuotesDataLoader quotes;
    auto& object = runtime.World().CreateObject("Loaders");
    auto& level = object.AddComponent<AssetLevelLoader>();
    auto& friends = object.AddComponent<AssetFriendsLoader>();
    auto& themes = object.AddComponent<AssetGameThemeDataLoader>();
    config.Init({&questions, &quotes, &level, &friends, &themes});
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"loaded", "progress " + std::to_string(0.2f), "loaded",
                                        "progress " + std::to_string(0.4f), "loaded",
                                        "progress " + std::to_string(0.6f)}));
    EXPECT_EQ(journal.reported, (std::vector<ILoader*>{&level, &friends, &themes}));
    // Loaded on the way, though it does not report.
    EXPECT_TRUE(quotes.IsLoaded());
}

}  // namespace
}  // namespace sv
