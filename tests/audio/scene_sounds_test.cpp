// Decoded sound per scene, over SDL_mixer on the dummy driver: at a scene
// change the manager lets go of the decoded clips no group of the new scene
// can play (a clip shared with a group it can play stays), has the rest
// decoded again, and logs what the scene holds.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio/sound_manager.hpp"
#include "audio/sounds_record.hpp"
#include "audio/wav_fixture.hpp"
#include "content/record_file.hpp"
#include "platform/audio/sdl/sdl_audio_output.hpp"
#include "platform/log/log.hpp"
#include "support/test_runtime.hpp"

namespace {

using Json = nlohmann::json;

Json Group(const char* id, const char* clip, std::vector<std::string> scenes) {
    Json g = {{"id", id}, {"mixer", "Master"}, {"playOnAwake", false}, {"volume", 1.0}, {"clips", {clip}}};
    if (!scenes.empty()) g["scenes"] = scenes;
    return g;
}

class SceneSoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* clip : {"theme", "question", "chat", "cue"}) {
            audio_test::WriteSilentWav(_data.Path() / "sfx" / (std::string(clip) + ".wav"), 1.0, 22050);
        }
        std::string error;
        auto sdl = platform::SdlAudioOutput::Open(error);
        if (!sdl) GTEST_SKIP() << "no SDL audio device here: " << error;
        _scoped.emplace(std::move(sdl));
        _engine.emplace();
        const Json record = {
            {"mixerGroups", {{{"name", "Master"}, {"volume", 1.0}}}},
            {"snapshots", Json::array()},
            {"clipGroups",
             {Group("menu_theme", "sfx/theme.wav", {"MenuScene"}),
              Group("question", "sfx/question.wav", {"GameScene"}),
              Group("chat", "sfx/chat.wav", {"GameScene"}),
              Group("theme_reprise", "sfx/theme.wav", {"GameScene"}),  // the menu's clip, played in a game too
              Group("cue", "sfx/cue.wav", {})}}};
        _manager = &_engine->World().CreateObject("SoundManager").AddComponent<sv::SoundManager>();
        _manager->Configure(sv::SoundsRecord::Parse(sv::RecordFile("records/sounds.json", record)), _data.Path());
    }
    void TearDown() override {
        _engine.reset();
        _scoped.reset();
    }
    const platform::AudioClip& Clip(std::string_view group) {
        for (const auto& g : _manager->clipGroups) {
            if (g.id == group) return *g.clips.front();
        }
        throw std::runtime_error("no group");
    }
    void DecodeEverything() {
        for (const auto& g : _manager->clipGroups) _scoped->Get().LoadClip(g.clips.front()->File());
    }

    testing_support::TempDir _data;
    std::optional<platform::ScopedAudioOutput> _scoped;
    std::optional<testing_support::TestRuntime> _engine;
    sv::SoundManager* _manager = nullptr;
};

TEST_F(SceneSoundsTest, MusicNoGroupOfTheSceneCanPlayIsLetGoAndComesBackForItsScene) {
    DecodeEverything();
    const std::size_t clipBytes = Clip("cue").DecodedBytes();
    ASSERT_GT(clipBytes, 0u);

    platform::log::ScopedLogCapture log;
    const auto menu = _manager->KeepSoundsOf("MenuScene");
    EXPECT_EQ(menu.keptClips, 2u);  // the theme and the cue
    EXPECT_EQ(menu.keptBytes, 2 * clipBytes);
    EXPECT_EQ(menu.releasedClips, 2u);  // the question and the chat music
    EXPECT_EQ(menu.releasedBytes, 2 * clipBytes);
    EXPECT_EQ(Clip("question").DecodedBytes(), 0u);
    EXPECT_EQ(Clip("chat").DecodedBytes(), 0u);
    EXPECT_EQ(_scoped->Get().DecodedBytes(), 2 * clipBytes);
    EXPECT_TRUE(log.Contains(platform::log::Level::Info, "Sound for MenuScene: 2 clips"));

    // In a game the menu's clip stays: a game group plays it too. The game's
    // music is decoded again in the background, ready before it is needed.
    const auto game = _manager->KeepSoundsOf("GameScene");
    EXPECT_EQ(game.keptClips, 4u);
    EXPECT_EQ(game.keptBytes, 4 * clipBytes) << "what they take once decoded";
    EXPECT_EQ(game.releasedClips, 0u);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Clip("chat").Ready() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        _scoped->Get().Collect();
    }
    EXPECT_TRUE(Clip("question").Ready());
    EXPECT_TRUE(Clip("chat").Ready());
    EXPECT_EQ(_scoped->Get().DecodedBytes(), 4 * clipBytes);
}

TEST_F(SceneSoundsTest, AScenesDecodingLeavesTheMusicOfOtherScenesAlone) {
    // Nothing is decoded when the record is read; the menu has its own
    // clips decoded, and only those.
    EXPECT_EQ(_scoped->Get().DecodedBytes(), 0u);
    _manager->KeepSoundsOf("MenuScene");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(Clip("menu_theme").Ready() && Clip("cue").Ready()) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        _scoped->Get().Collect();
    }
    ASSERT_TRUE(Clip("cue").Ready());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    _scoped->Get().Collect();
    EXPECT_FALSE(Clip("question").Ready());
    EXPECT_FALSE(Clip("chat").Ready());
    EXPECT_EQ(_scoped->Get().DecodedBytes(), 2 * Clip("cue").DecodedBytes());
}

}  // namespace
