#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/asset_friends_loader.hpp"
#include "content/asset_game_theme_data_loader.hpp"
#include "content/asset_level_loader.hpp"
#include "content/collection_name.hpp"
#include "content/content_error.hpp"
#include "content/level_data.hpp"
#include "content_test_support.hpp"
#include "core/event_bus.hpp"
#include "core/signals_common.hpp"
#include "core/string_constants.hpp"
#include "platform/log/log.hpp"
#include "platform/random/random.hpp"

namespace sv {
namespace {

using content_testing::DataAt;
using content_testing::FixtureData;

struct LoadedRecorder {
    std::vector<ILoader*> loaders;
    void OnDataLoaded(const DataLoadedSignal& s) { loaders.push_back(s.Loader); }
};

class AssetLoadersTest : public ::testing::Test {
protected:
    AssetLoadersTest() {
        ServiceLocator::Initialize();
        ServiceLocator::Current().Register<EventBus>(&bus);
        bus.Subscribe<DataLoadedSignal>(&recorder, &LoadedRecorder::OnDataLoaded);
    }

    template <typename T>
    T& Make() {
        return runtime.World().CreateObject("Loader").AddComponent<T>();
    }

    testing_support::TestRuntime runtime{DataAt(FixtureData())};
    EventBus bus;
    LoadedRecorder recorder;
};

TEST_F(AssetLoadersTest, TheLevelRecordIsOneSharedObject) {
    auto& loader = Make<AssetLevelLoader>();
    ASSERT_TRUE(loader.IsLoaded()) << loader.LoadErrorText();
    EXPECT_TRUE(loader.IsLoadingInstant());
    const auto first = loader.GetLevelData();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->QuestionsAmount(), 3);
    EXPECT_EQ(first->MoneyTree(), (std::vector<int>{100, 200, 500}));
    EXPECT_EQ(first->StandardFireproofMoneyAmounts(), (std::vector<int>{2}));
    EXPECT_EQ(first->QuestionsTimerSeconds(), 20);
    EXPECT_FALSE(first->QuestionsTimer());
    first->SetQuestionsTimer(true);
    EXPECT_EQ(loader.GetLevelData(), first);
    EXPECT_TRUE(loader.GetLevelData()->QuestionsTimer());
}

TEST_F(AssetLoadersTest, EachAssetLoaderReportsItselfOnLoad) {
    auto& level = Make<AssetLevelLoader>();
    auto& friends = Make<AssetFriendsLoader>();
    auto& themes = Make<AssetGameThemeDataLoader>();
    level.Load();
    friends.Load();
    themes.Load();
    EXPECT_EQ(recorder.loaders,
              (std::vector<ILoader*>{static_cast<ILoader*>(&level), static_cast<ILoader*>(&friends),
                                     static_cast<ILoader*>(&themes)}));
}

TEST_F(AssetLoadersTest, FriendsAreDrawnAtRandomOnEveryCall) {
    auto& loader = Make<AssetFriendsLoader>();
    ASSERT_TRUE(loader.IsLoaded()) << loader.LoadErrorText();
    platform::EngineRandom::Seed(7);
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i) names.insert(loader.GetFriend().Name());
    EXPECT_EQ(names, (std::set<std::string>{"Первый", "Второй"}));
    const Friend f = loader.GetFriend();
    EXPECT_EQ(f.HelpBefore().size(), 1u);
    EXPECT_FALSE(f.Photo().Empty());
}

TEST_F(AssetLoadersTest, TheCurrentCollectionIsFoundByItsIdNotItsPlace) {
    auto& loader = Make<AssetGameThemeDataLoader>();
    ASSERT_TRUE(loader.IsLoaded()) << loader.LoadErrorText();
    ASSERT_EQ(loader.GetGameThemesData().size(), 2u);
    EXPECT_EQ(loader.GetGameThemesData()[0].Name(), "history");  // authored order kept
    // Nothing stored: focus 0, which is the second record of the list.
    EXPECT_EQ(loader.GetCurrentGameThemeData().Name(), "three");
    struct Case {
        int focus;
        const char* name;
    };
    for (const Case c : {Case{0, "three"}, Case{1, "history"}, Case{2, ""}, Case{-1, ""}}) {
        runtime.Prefs().SetInt(StringConstants::FOCUSED_GAME_COLLECTION, c.focus);
        EXPECT_EQ(loader.GetCurrentGameThemeData().Name(), c.name) << c.focus;
    }
    EXPECT_EQ(loader.GetCurrentGameThemeData(), GameThemeData());
}

TEST(ShippedRecordsTest, TheGameStartsOnItsOwnRecords) {
    testing_support::TestRuntime runtime{DataAt(SV_SOURCE_DATA_DIR)};
    auto& object = runtime.World().CreateObject("Loaders");
    const ILoader* loaders[] = {&object.AddComponent<AssetLevelLoader>(), &object.AddComponent<AssetFriendsLoader>(),
                                &object.AddComponent<AssetGameThemeDataLoader>()};
    for (const ILoader* loader : loaders) EXPECT_TRUE(loader->IsLoaded()) << loader->LoadErrorText();
}

// Broken records: the loader is not loaded and says which file, entry and rule.
struct BrokenRecord {
    std::string file;  // under records/, without .json
    std::string json;
    std::string expected;  // the whole LoadErrorText
};

std::string Level(const std::string& fields) {
    std::string json = R"({"questionsAmount": 3, "questionNumbers": [1, 2, 3], "moneyTree": [100, 200, 500],
        "standardFireproofMoneyAmounts": [2], "questionsTimer": true, "questionsTimerSeconds": 30)";
    return json + (fields.empty() ? "" : ", " + fields) + "}";
}

// Later keys replace earlier ones in nlohmann's parser, so a case only names what it breaks.
std::string Friend2(const std::string& fields) {
    return R"({"friends": [{"id": 0, "name": "Первый", "photo": "friends/first", "mistakeChance": 0.1,
        "greetingsMine": ["а"], "greetingsFrom": ["б"], "helpRequest": ["в"], "helpResponse": ["г"],
        "helpBefore": ["д"], "thankPhrase": ["е"], "goodbyeMine": ["ж"], "goodbyeFrom": ["з"]},
        {"id": 1, "name": "Второй", "photo": "friends/second", "mistakeChance": 0.1,
        "greetingsMine": ["а"], "greetingsFrom": ["б"], "helpRequest": ["в"], "helpResponse": ["г"],
        "helpBefore": ["д"], "thankPhrase": ["е"], "goodbyeMine": ["ж"], "goodbyeFrom": ["з"])" +
           (fields.empty() ? "" : ", " + fields) + "}]}";
}

std::string Themes(int id0, const std::string& name0, int id1, const std::string& name1) {
    const auto theme = [](int id, const std::string& name) {
        return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
               R"(", "description": "", "totalQuestions": 1, "price": 0, "gameCoverTemplate": ""})";
    };
    return R"({"gameThemes": [)" + theme(id0, name0) + ", " + theme(id1, name1) + "]}";
}

TEST(BrokenRecordTest, IsRefusedWithFileEntryAndRule) {
    const BrokenRecord cases[] = {
        {"level", "{ not json", "records/level.json: is not valid JSON"},
        {"level", "[1, 2]", "records/level.json: must hold a JSON object at its top"},
        {"level", Level(R"("moneyTree": [100, 200])"),
         "records/level.json: moneyTree: has 2 sums but questionsAmount is 3; every rung played needs its sum"},
        {"level", Level(R"("questionsAmount": 0)"),
         "records/level.json: questionsAmount: a game needs at least one question"},
        {"level", Level(R"("standardFireproofMoneyAmounts": [2, 4])"),
         "records/level.json: standardFireproofMoneyAmounts[1]: rung 4 is not one of the rungs 1 to 3"},
        {"level", Level(R"("questionsTimer": 1)"), "records/level.json: questionsTimer: must be true or false"},
        {"level", R"({"questionsAmount": 3})", "records/level.json: the field questionNumbers is missing"},
        {"level", Level(R"("questionsTimerSeconds": 0)"),
         "records/level.json: questionsTimerSeconds: must be at least one second"},
        {"friends", R"({"friends": []})", "records/friends.json: friends: must hold at least one friend"},
        {"friends", R"({"friend": []})", "records/friends.json: the field friends is missing"},
        {"friends", Friend2(R"("helpBefore": [])"),
         "records/friends.json: friends[1] «Второй»: helpBefore must hold at least one phrase"},
        {"friends", Friend2(R"("goodbyeFrom": [3])"),
         "records/friends.json: friends[1] «Второй».goodbyeFrom[0]: must be a text"},
        {"friends", Friend2(R"("name": "")"),
         "records/friends.json: friends[1]: name must not be empty: it is shown in the chat"},
        {"collections", Themes(0, "vantor", 2, "music"),
         "records/collections.json: gameThemes[1] «music»: id 2 is outside 0 to 1; the ids of the catalogue run "
         "0, 1, 2 ... without gaps"},
        {"collections", Themes(1, "vantor", 1, "music"),
         "records/collections.json: gameThemes[1] «music»: id 1 is already used by gameThemes[0] «vantor»"},
        {"collections", Themes(0, "vantor", 1, "my music"),
         "records/collections.json: gameThemes[1] «my music»: " + std::string(CollectionName::RULE)},
        {"collections", Themes(0, "../vantor", 1, "music"),
         "records/collections.json: gameThemes[0] «../vantor»: " + std::string(CollectionName::RULE)},
        {"collections", R"({"gameThemes": []})",
         "records/collections.json: gameThemes: must hold at least one collection"},
    };
    for (const BrokenRecord& c : cases) {
        testing_support::TempDir data;
        content_testing::WriteText(data.Path() / "records" / (c.file + ".json"), c.json);
        testing_support::TestRuntime runtime{DataAt(data.Path())};
        auto& object = runtime.World().CreateObject("Loader");
        platform::log::ScopedLogCapture log;
        const ILoader* loader = c.file == "level" ? static_cast<ILoader*>(&object.AddComponent<AssetLevelLoader>())
                                : c.file == "friends"
                                    ? static_cast<ILoader*>(&object.AddComponent<AssetFriendsLoader>())
                                    : &object.AddComponent<AssetGameThemeDataLoader>();
        EXPECT_FALSE(loader->IsLoaded()) << c.json;
        EXPECT_EQ(loader->LoadErrorText(), c.expected) << c.json;
        EXPECT_TRUE(log.Contains(platform::log::Level::Error, c.expected)) << c.json;
    }
}

TEST(BrokenRecordTest, ABrokenLoaderServesNothingAndReportsNothing) {
    testing_support::TempDir data;  // no records at all
    testing_support::TestRuntime runtime{DataAt(data.Path())};
    EventBus bus;
    ServiceLocator::Initialize();
    ServiceLocator::Current().Register<EventBus>(&bus);
    LoadedRecorder recorder;
    bus.Subscribe<DataLoadedSignal>(&recorder, &LoadedRecorder::OnDataLoaded);
    auto& object = runtime.World().CreateObject("Loaders");
    auto& level = object.AddComponent<AssetLevelLoader>();
    auto& friends = object.AddComponent<AssetFriendsLoader>();
    auto& themes = object.AddComponent<AssetGameThemeDataLoader>();
    EXPECT_EQ(level.LoadErrorText(), "records/level: the record is missing from the data folder");
    level.Load();
    friends.Load();
    themes.Load();
    EXPECT_TRUE(recorder.loaders.empty());
    EXPECT_EQ(level.GetLevelData(), nullptr);
    EXPECT_THROW(friends.GetFriend(), ContentError);
    EXPECT_TRUE(themes.GetGameThemesData().empty());
    EXPECT_EQ(themes.GetCurrentGameThemeData(), GameThemeData());
}

}  // namespace
}  // namespace sv
