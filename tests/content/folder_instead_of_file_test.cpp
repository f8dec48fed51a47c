// A data or user file that someone replaced by a folder: the message says
// the file cannot be read and why, naming it (not "missing", not "not
// valid JSON"), and nothing the player earned is lost on the way.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/content_error.hpp"
#include "content/record_file.hpp"
#include "content/xml_questions_data_loader.hpp"
#include "content/xml_quotes_data_loader.hpp"
#include "content_test_support.hpp"
#include "platform/gameservices/achievement_catalogue.hpp"
#include "platform/gameservices/sqlite_database.hpp"
#include "platform/log/log.hpp"
#include "platform/storage/sqlite_key_value_store.hpp"

namespace sv {
namespace {

namespace fs = std::filesystem;
using platform::log::Level;

constexpr const char* kFolder = "it is a folder, not a file";

bool Says(const std::string& text, const std::string& file) {
    return text.find(file) != std::string::npos && text.find(kFolder) != std::string::npos;
}

TEST(FolderInsteadOfFile, ADataFileThatIsAFolderCannotBeReadAndSaysWhy) {
    struct Case {
        const char* file;                   // in the data folder
        std::function<std::string()> read;  // what the game says about it
    };
    const Case cases[] = {
        {"questions/x/q1.xml",
         [] {
             XMLQuestionsDataLoader bank("x");
             EXPECT_EQ(bank.GetQuestion(1), nullptr);
             return bank.LoadErrorText();
         }},
        {"quotes/quotes.xml",
         [] {
             XMLQuotesDataLoader quotes;
             quotes.Load();
             EXPECT_FALSE(quotes.IsLoaded());
             return quotes.LoadErrorText();
         }},
        {"records/level.json",
         [] {
             try {
                 RecordFile::Load(platform::Runtime::Current().Res(), "records/level");
             } catch (const ContentError& e) {
                 return e.Error().Text();
             }
             return std::string("read");
         }},
        {"records/achievements.json",
         [] {
             const auto read = platform::gameservices::AchievementCatalogue::Load(
                 platform::Runtime::Current().Res().DataDir() / "records" / "achievements.json",
                 "records/achievements.json");
             const auto* error = std::get_if<std::string>(&read);
             return error ? *error : std::string("read");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::TempDir data;
        fs::create_directories(data.Path() / c.file);
        testing_support::TestRuntime runtime{content_testing::DataAt(data.Path())};
        platform::log::ScopedLogCapture log;
        const std::string said = c.read();
        EXPECT_TRUE(Says(said, c.file)) << said;
    }
}

TEST(FolderInsteadOfFile, AUserFileThatIsAFolderIsSaidAndMovedAsideNeverDeleted) {
    struct Case {
        const char* file;  // in the user folder
        std::function<void(const fs::path&)> open;
    };
    const Case cases[] = {
        {"available_indices.xml",
         [](const fs::path&) {
             XMLQuestionsDataLoader bank("three");
             EXPECT_TRUE(bank.GetQuestion(1));
         }},
        {"prefs.sqlite3",
         [](const fs::path& file) {
             platform::SqliteKeyValueStore store(file);
             store.SetInt("Money", 5);
             EXPECT_EQ(store.GetInt("Money"), 5);
         }},
        {"gameservices.sqlite3",
         [](const fs::path& file) {
             platform::gameservices::SqliteDatabase db(file, "CREATE TABLE IF NOT EXISTS t(x INTEGER);",
                                                       "SELECT x FROM t LIMIT 1");
             EXPECT_TRUE(db.MovedAside().has_value());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::TestRuntime runtime{content_testing::DataAt(content_testing::FixtureData())};
        const fs::path file = runtime.UserDir() / c.file;
        fs::create_directories(file / "kept");
        platform::log::ScopedLogCapture log;
        c.open(file);
        bool said = false;
        for (const auto& entry : log.Entries()) said = said || Says(entry.text, file.string());
        EXPECT_TRUE(said);
        int keptAside = 0;
        for (const auto& entry : fs::directory_iterator(runtime.UserDir())) {
            keptAside += fs::exists(entry.path() / "kept") ? 1 : 0;
        }
        EXPECT_EQ(keptAside, 1);
    }
}

}  // namespace
}  // namespace sv
