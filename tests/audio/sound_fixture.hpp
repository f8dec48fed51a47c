#pragma once
// A stage for the sound manager and the cue controllers: a null output the
// test can question, an engine on the virtual clock, a fresh registry with
// the scene's bus, and a sound manager made the way the game makes its own
// (on an object that survives scene loads) but filled from a small record
// whose clips the test wrote with known lengths. Each clip file is named
// after its group, so what the output plays reads as the group's name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "audio/sound_groups.hpp"
#include "audio/sound_manager.hpp"
#include "audio/sounds_record.hpp"
#include "audio/wav_fixture.hpp"
#include "content/record_file.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/string_constants.hpp"
#include "platform/audio/null/null_audio_output.hpp"
#include "support/test_runtime.hpp"

namespace audio_test {

// Lengths of the test clips, in seconds.
constexpr double kTimedMusicSeconds = 30.0;
constexpr double kUntimedLoopSeconds = 8.0;
constexpr double kChatSeconds = 20.0;
constexpr double kThemeSeconds = 10.0;
constexpr double kCueSeconds = 1.5;
// The group with three clips to draw from.
constexpr std::string_view kDrawnGroup = "ui_whoosh_dialog";

inline double LengthOf(std::string_view group) {
    if (group == sv::SoundGroups::QUESTION_TIMER) return kTimedMusicSeconds;
    if (group == sv::SoundGroups::QUESTION_NO_TIMER) return kUntimedLoopSeconds;
    if (group == sv::SoundGroups::FRIEND_CHAT) return kChatSeconds;
    if (group == sv::SoundGroups::MENU_THEME) return kThemeSeconds;
    return kCueSeconds;
}

// The record: Master > Music (0.5) and Effects (1.0); two snapshots of kind
// InDialog (the first one counts) and a Normal one; every group of the game.
inline nlohmann::json TestRecordJson() {
    nlohmann::json groups = nlohmann::json::array();
    for (std::string_view id : sv::SoundGroups::ALL) {
        const bool music = id.substr(0, 6) == "music_";
        nlohmann::json clips = nlohmann::json::array();
        if (id == kDrawnGroup) {
            for (const char* v : {"_a", "_b", "_c"}) clips.push_back("sfx/" + std::string(id) + v + ".wav");
        } else {
            clips.push_back("sfx/" + std::string(id) + ".wav");
        }
        groups.push_back({{"id", id},
                          {"mixer", music ? "Music" : "Effects"},
                          {"playOnAwake", false},
                          {"volume", music ? 0.8 : 0.6},
                          {"clips", clips}});
    }
    return {{"mixerGroups",
             {{{"name", "Master"}, {"volume", 1.0}},
              {{"name", "Music"}, {"parent", "Master"}, {"volume", 0.5}},
              {{"name", "Effects"}, {"parent", "Master"}, {"volume", 1.0}}}},
            {"snapshots",
             {{{"name", "Normal"}, {"snapshotType", "Normal"}, {"volumes", nlohmann::json::object()}},
              {{"name", "InDialog"}, {"snapshotType", "InDialog"}, {"volumes", {{"Music", 0.1}}}},
              {{"name", "InDialogLoud"}, {"snapshotType", "InDialog"}, {"volumes", {{"Music", 1.0}}}}}},
            {"clipGroups", groups}};
}

inline sv::SoundsRecord TestRecord() {
    return sv::SoundsRecord::Parse(sv::RecordFile("records/sounds.json", TestRecordJson()));
}

// Writes the clips of the test record under dataDir/sfx.
inline void WriteTestClips(const std::filesystem::path& dataDir) {
    for (std::string_view id : sv::SoundGroups::ALL) {
        if (id == kDrawnGroup) {
            for (const char* v : {"_a", "_b", "_c"}) {
                WriteSilentWav(dataDir / "sfx" / (std::string(id) + v + ".wav"), 0.5, 1000);
            }
        } else {
            WriteSilentWav(dataDir / "sfx" / (std::string(id) + ".wav"), LengthOf(id), 1000);
        }
    }
}

class SoundStage : public ::testing::Test {
protected:
    SoundStage() {
        sv::ServiceLocator::Initialize();
        sv::ServiceLocator::Current().Register<sv::EventBus>(&bus);
        WriteTestClips(files.Path());
    }
    ~SoundStage() override { sv::ServiceLocator::Initialize(); }

    // The sound manager the game would make, from the test record, on an
    // object that survives scene loads; registered with the scene's registry.
    // Init is left to the test (it reads the sound switch).
    sv::SoundManager& MakeSoundManager() {
        auto& object = engine.World().CreateObject("SoundManager");
        engine.World().DontDestroyOnLoad(object);
        auto& manager = object.AddComponent<sv::SoundManager>();
        manager.Configure(TestRecord(), files.Path());
        sv::ServiceLocator::Current().Register<sv::SoundManager>(&manager);
        return manager;
    }

    void SetSoundSwitch(bool on) { engine.Prefs().SetInt(sv::StringConstants::SETTINGS_MUSIC, on ? 1 : 0); }
    void SetTimedGames(bool on) { engine.Prefs().SetInt(sv::StringConstants::SETTINGS_TIMED_GAME, on ? 1 : 0); }

    platform::NullAudioOutput& Output() { return static_cast<platform::NullAudioOutput&>(output.Get()); }

    // Voices of a group's clip that are heard now / held paused now.
    int Playing(std::string_view group) { return Output().CountPlaying(group); }
    int Paused(std::string_view group) {
        int n = 0;
        for (const auto& v : Output().Voices()) n += v.clip == group && v.state == platform::VoiceState::Paused;
        return n;
    }
    // Playing or paused.
    int Held(std::string_view group) { return Playing(group) + Paused(group); }
    // Seconds into the clip of the group's one voice (playing or paused); -1 without one.
    double Position(std::string_view group) {
        for (const auto& v : Output().Voices()) {
            if (v.clip == group) return v.position;
        }
        return -1.0;
    }
    // Objects at the top of the scene or among those that survive loads, by name.
    int ObjectsNamed(std::string_view name) {
        int n = 0;
        for (auto* root : {&engine.World().SceneRoot(), &engine.World().PersistentRoot()}) {
            for (const auto& child : root->Children()) n += child->Name() == name;
        }
        return n;
    }

    // Order matters: the output outlives the engine (its objects stop their
    // sounds as they go) and the bus outlives the components subscribed to it.
    platform::ScopedAudioOutput output{std::make_unique<platform::NullAudioOutput>()};
    testing_support::TempDir files;
    sv::EventBus bus;
    testing_support::TestRuntime engine;
};

}  // namespace audio_test
