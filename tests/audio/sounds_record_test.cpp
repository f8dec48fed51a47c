// The sound record's checks: a record that would leave a group unplayable,
// route it to a mixer group that does not exist or reach outside the data
// folder is refused, naming the file, the entry and the rule.

#include <gtest/gtest.h>

#include <functional>

#include "audio/sound_fixture.hpp"
#include "content/content_error.hpp"

namespace {

using Json = nlohmann::json;

TEST(SoundsRecord, TheTestRecordReadsInFull) {
    const sv::SoundsRecord record = audio_test::TestRecord();
    ASSERT_EQ(record.mixerGroups.size(), 3u);
    EXPECT_EQ(record.mixerGroups[1].name, "Music");
    EXPECT_EQ(record.mixerGroups[1].parent, "Master");
    EXPECT_FLOAT_EQ(record.mixerGroups[1].volume, 0.5f);
    ASSERT_EQ(record.snapshots.size(), 3u);
    EXPECT_EQ(record.snapshots[1].snapshotType, sv::AvailableMixerSnapshots::InDialog);
    ASSERT_EQ(record.snapshots[1].volumes.size(), 1u);
    EXPECT_EQ(record.snapshots[1].volumes[0].first, "Music");
    ASSERT_EQ(record.clipGroups.size(), sv::SoundGroups::ALL.size());
    EXPECT_EQ(record.clipGroups[0].id, sv::SoundGroups::MENU_THEME);
    EXPECT_EQ(record.clipGroups[0].mixer, "Music");
    EXPECT_EQ(record.clipGroups[0].clips, std::vector<std::string>{"sfx/music_main_menu_theme.wav"});
    EXPECT_TRUE(record.clipGroups[0].scenes.empty()) << "no scenes listed: every scene";

    Json withScenes = audio_test::TestRecordJson();
    withScenes["clipGroups"][0]["scenes"] = {"MenuScene", "GalleryScene"};
    const auto scoped = sv::SoundsRecord::Parse(sv::RecordFile("records/sounds.json", withScenes));
    EXPECT_EQ(scoped.clipGroups[0].scenes, (std::vector<std::string>{"MenuScene", "GalleryScene"}));
}

TEST(SoundsRecord, BrokenRecordsAreRefusedNamingEntryAndRule) {
    struct Case {
        const char* name;
        std::function<void(Json&)> breakIt;
        const char* entry;
        const char* rule;
    };
    const std::vector<Case> cases = {
        {"no mixer groups", [](Json& r) { r["mixerGroups"] = Json::array(); }, "mixerGroups",
         "at least one mixer group"},
        {"repeated mixer group", [](Json& r) { r["mixerGroups"][2]["name"] = "Music"; }, "mixerGroups[2] «Music»",
         "used by an earlier mixer group"},
        {"parent listed later", [](Json& r) { r["mixerGroups"][1]["parent"] = "Effects"; }, "mixerGroups[1] «Music»",
         "listed before it"},
        {"mixer volume too loud", [](Json& r) { r["mixerGroups"][0]["volume"] = 1.5; }, "mixerGroups[0] «Master»",
         "between 0 and 1"},
        {"unknown snapshot kind", [](Json& r) { r["snapshots"][0]["snapshotType"] = "Loud"; },
         "snapshots[0] «Normal»", "Normal or InDialog"},
        {"snapshot of an unknown group", [](Json& r) { r["snapshots"][1]["volumes"] = {{"Voices", 0.5}}; },
         "snapshots[1] «InDialog»", "not a mixer group"},
        {"snapshot volume not a number", [](Json& r) { r["snapshots"][1]["volumes"] = {{"Music", "low"}}; },
         "snapshots[1] «InDialog»", "number between 0 and 1"},
        {"snapshot without volumes", [](Json& r) { r["snapshots"][1].erase("volumes"); }, "snapshots[1] «InDialog»",
         "volumes must be an object"},
        {"repeated clip group", [](Json& r) { r["clipGroups"][1]["id"] = r["clipGroups"][0]["id"]; },
         "clipGroups[1] «music_main_menu_theme»", "used by an earlier clip group"},
        {"clip group on an unknown mixer", [](Json& r) { r["clipGroups"][4]["mixer"] = "Voices"; }, "clipGroups[4]",
         "mixer must name a mixer group"},
        {"clip group without clips", [](Json& r) { r["clipGroups"][0]["clips"] = Json::array(); }, "clipGroups[0]",
         "at least one sound file"},
        {"clip outside the data folder", [](Json& r) { r["clipGroups"][0]["clips"] = {"../../secret.wav"}; },
         "clipGroups[0]", "inside the data folder"},
        {"absolute clip path", [](Json& r) { r["clipGroups"][0]["clips"] = {"/etc/clip.wav"}; }, "clipGroups[0]",
         "inside the data folder"},
        {"clip of another kind", [](Json& r) { r["clipGroups"][0]["clips"] = {"audio/theme.mp3"}; }, "clipGroups[0]",
         ".wav or .ogg"},
        {"clip group volume negative", [](Json& r) { r["clipGroups"][3]["volume"] = -0.2; }, "clipGroups[3]",
         "between 0 and 1"},
        {"clip group without playOnAwake", [](Json& r) { r["clipGroups"][2].erase("playOnAwake"); },
         "clipGroups[2]", "playOnAwake is missing"},
        {"no clip groups", [](Json& r) { r.erase("clipGroups"); }, "", "clipGroups is missing"},
        {"scenes given but empty", [](Json& r) { r["clipGroups"][0]["scenes"] = Json::array(); }, "clipGroups[0]",
         "at least one scene"},
        {"a scene without a name", [](Json& r) { r["clipGroups"][0]["scenes"] = {"MenuScene", ""}; },
         "clipGroups[0]", "must not be empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json record = audio_test::TestRecordJson();
        c.breakIt(record);
        try {
            sv::SoundsRecord::Parse(sv::RecordFile("records/sounds.json", record));
            ADD_FAILURE() << "accepted";
        } catch (const sv::ContentError& e) {
            EXPECT_EQ(e.Error().file, "records/sounds.json");
            EXPECT_NE(e.Error().entry.find(c.entry), std::string::npos) << e.what();
            EXPECT_NE(e.Error().rule.find(c.rule), std::string::npos) << e.what();
        }
    }
}

}  // namespace
