// The cue controllers driven through the scene's bus: every row of the game
// scene's cue table in timed and untimed games, the sound switch off, the
// teardown of both scenes, and the menu theme coming back with the sound.

#include <gtest/gtest.h>

#include <functional>

#include "audio/game_audio_controller.hpp"
#include "audio/menu_audio_controller.hpp"
#include "audio/sound_fixture.hpp"
#include "core/signals_game.hpp"
#include "core/signals_lifelines.hpp"
#include "core/signals_menu.hpp"
#include "platform/log/log.hpp"

namespace {

using sv::SoundGroups;

constexpr std::string_view kTimed = SoundGroups::QUESTION_TIMER;
constexpr std::string_view kUntimed = SoundGroups::QUESTION_NO_TIMER;
constexpr std::string_view kChat = SoundGroups::FRIEND_CHAT;
constexpr std::string_view kTheme = SoundGroups::MENU_THEME;

class GameAudioTest : public audio_test::SoundStage {
protected:
    // The game root's order: the sound manager first, the cue controller last.
    sv::GameAudioController& StartGameScene(bool timed, bool soundOn = true) {
        SetTimedGames(timed);
        SetSoundSwitch(soundOn);
        manager = &MakeSoundManager();
        manager->Init();
        controller = &engine.World().CreateObject("GameAudioController").AddComponent<sv::GameAudioController>();
        sv::ServiceLocator::Current().Register<sv::GameAudioController>(controller);
        controller->Init();
        return *controller;
    }

    void ShowQuestion(int number = 1) { bus.Invoke(sv::ShowQuestionSignal(number, nullptr)); }
    void Answer(bool shielded) { bus.Invoke(sv::AnswerTheQuestionSignal(2, shielded)); }
    // The question music of this game's mode.
    std::string_view Music() const { return controller->QuestionTimer() ? kTimed : kUntimed; }

    sv::SoundManager* manager = nullptr;
    sv::GameAudioController* controller = nullptr;
};

// Timed and untimed games run the same scenes; the parameter is "timed".
class GameAudioModes : public GameAudioTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Timed, GameAudioModes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Timed") : std::string("Untimed"); });

TEST_F(GameAudioTest, TimerSettingIsReadOnceAtInitAndDefaultsToTimed) {
    manager = &MakeSoundManager();
    manager->Init();
    auto& c = engine.World().CreateObject("GameAudioController").AddComponent<sv::GameAudioController>();
    c.Init();
    EXPECT_TRUE(c.QuestionTimer());
    SetTimedGames(false);
    EXPECT_TRUE(c.QuestionTimer()) << "changing the setting mid-scene changes nothing";
    c.Dispose();
}

TEST_P(GameAudioModes, QuestionStartsItsMusicAndAReplacementRestartsIt) {
    StartGameScene(GetParam());
    ShowQuestion(1);
    EXPECT_EQ(Playing(Music()), 1);
    EXPECT_EQ(Held(GetParam() ? kUntimed : kTimed), 0) << "only the music of this mode";
    if (GetParam()) {
        EXPECT_TRUE(manager->savedOneShotGroups.contains(kTimed));
    } else {
        EXPECT_TRUE(manager->loopingGroups.contains(kUntimed));
    }

    engine.Advance(3.0);
    bus.Invoke(sv::ChangeQuestionSignal());
    ShowQuestion(1);  // the replacement question
    EXPECT_EQ(Held(Music()), 1);
    EXPECT_NEAR(Position(Music()), 0.0, 1e-6);
    EXPECT_EQ(Playing(SoundGroups::CHANGE_QUESTION), 1);
}

TEST_P(GameAudioModes, FriendChatHoldsTheQuestionMusicAndClosingItResumesFromThePause) {
    StartGameScene(GetParam());
    ShowQuestion();
    engine.Advance(4.0);
    bus.Invoke(sv::UseFriendHelpLifelineSignal());
    EXPECT_EQ(Paused(Music()), 1);
    EXPECT_EQ(Playing(kChat), 1);

    engine.Advance(6.0);
    bus.Invoke(sv::CloseLifelineDialogSignal());
    EXPECT_EQ(Held(kChat), 0);
    EXPECT_FALSE(manager->savedOneShotGroups.contains(kChat));
    EXPECT_EQ(Playing(Music()), 1);
    EXPECT_NEAR(Position(Music()), 4.0, 1e-6);
}

TEST_P(GameAudioModes, ShieldedWrongAnswerHoldsTheMusicUntilTheShieldIsUsedUp) {
    StartGameScene(GetParam());
    ShowQuestion();
    bus.Invoke(sv::ProtectQuestionFromMistakeSignal(std::nullopt));
    EXPECT_EQ(Playing(SoundGroups::SHIELD_ON), 1);
    engine.Advance(2.0);

    Answer(true);
    EXPECT_EQ(Paused(Music()), 1);
    bus.Invoke(sv::MakeSuspenseSignal(2));
    EXPECT_EQ(Playing(SoundGroups::ANSWER_SUSPENSE), 1);
    engine.Advance(3.0);

    bus.Invoke(sv::RemoveProtectionFromMistakeSignal(std::vector<int>{0, 1}));
    EXPECT_EQ(Playing(Music()), 1);
    EXPECT_NEAR(Position(Music()), 2.0, 1e-6);
    EXPECT_EQ(Playing(SoundGroups::SHIELD_OFF), 1);
}

TEST_P(GameAudioModes, PlainAnswerAndTakingTheMoneyEndTheQuestionMusic) {
    StartGameScene(GetParam());
    for (const auto& ending : std::vector<std::function<void()>>{
             [this] { Answer(false); }, [this] { bus.Invoke(sv::TakeMoneyAndLeaveSignal()); }}) {
        ShowQuestion();
        ASSERT_EQ(Playing(Music()), 1);
        ending();
        EXPECT_EQ(Held(Music()), 0);
        EXPECT_TRUE(manager->savedOneShotGroups.empty());
        EXPECT_TRUE(manager->loopingGroups.empty());
    }
}

TEST_P(GameAudioModes, LifelineAndAnswerCuesAreOneShots) {
    StartGameScene(GetParam());
    struct Cue {
        std::function<void(sv::EventBus&)> send;
        std::string_view group;
    };
    const std::vector<Cue> cues = {
        {[](sv::EventBus& b) { b.Invoke(sv::MakeSuspenseSignal(0)); }, SoundGroups::ANSWER_SUSPENSE},
        {[](sv::EventBus& b) { b.Invoke(sv::ProtectQuestionFromMistakeSignal(std::nullopt)); }, SoundGroups::SHIELD_ON},
        {[](sv::EventBus& b) { b.Invoke(sv::RemoveProtectionFromMistakeSignal(std::nullopt)); },
         SoundGroups::SHIELD_OFF},
        {[](sv::EventBus& b) { b.Invoke(sv::HideTwoWrongAnswersSignal(1, 3)); }, SoundGroups::FIFTY_FIFTY},
        {[](sv::EventBus& b) { b.Invoke(sv::ChangeQuestionSignal()); }, SoundGroups::CHANGE_QUESTION},
    };
    for (const Cue& cue : cues) {
        SCOPED_TRACE(cue.group);
        cue.send(bus);
        EXPECT_EQ(Playing(cue.group), 1);
        EXPECT_EQ(ObjectsNamed("AudioOneShot: " + std::string(cue.group)), 1);
        engine.Advance(audio_test::kCueSeconds + 0.1);
        EXPECT_EQ(ObjectsNamed("AudioOneShot: " + std::string(cue.group)), 0) << "gone once it is over";
    }
}

TEST_P(GameAudioModes, WithTheSoundOffNothingStartsAndNothingFails) {
    StartGameScene(GetParam(), false);
    platform::log::ScopedLogCapture log;
    ShowQuestion();
    bus.Invoke(sv::UseFriendHelpLifelineSignal());
    bus.Invoke(sv::CloseLifelineDialogSignal());
    bus.Invoke(sv::ProtectQuestionFromMistakeSignal(std::nullopt));
    Answer(true);
    bus.Invoke(sv::MakeSuspenseSignal(2));
    bus.Invoke(sv::RemoveProtectionFromMistakeSignal(std::nullopt));
    bus.Invoke(sv::HideTwoWrongAnswersSignal(0, 1));
    bus.Invoke(sv::ChangeQuestionSignal());
    Answer(false);
    bus.Invoke(sv::TakeMoneyAndLeaveSignal());
    controller->Dispose();
    EXPECT_TRUE(Output().Started().empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_P(GameAudioModes, LeavingTheSceneStopsTheQuestionMusicAndHearsNoMore) {
    StartGameScene(GetParam());
    ShowQuestion();
    controller->Dispose();
    EXPECT_EQ(Held(Music()), 0);

    ShowQuestion();
    bus.Invoke(sv::MakeSuspenseSignal(1));
    bus.Invoke(sv::UseFriendHelpLifelineSignal());
    EXPECT_TRUE(Output().Voices().empty()) << "every handler was unsubscribed";
}

TEST_F(GameAudioTest, UntimedFriendChatPausesEveryLoop) {
    StartGameScene(false);
    manager->PlayLooping(kTheme);  // any other loop is held too
    ShowQuestion();
    bus.Invoke(sv::UseFriendHelpLifelineSignal());
    EXPECT_EQ(Paused(kTheme), 1);
    EXPECT_EQ(Paused(kUntimed), 1);
    bus.Invoke(sv::CloseLifelineDialogSignal());
    EXPECT_EQ(Playing(kUntimed), 1);
    EXPECT_EQ(Paused(kTheme), 1) << "only the question loop goes on";
}

TEST_F(GameAudioTest, TimedMusicRunsOutWithTheClockAndTheNextQuestionStartsItAgain) {
    StartGameScene(true);
    ShowQuestion(1);
    engine.Advance(audio_test::kTimedMusicSeconds + 1.0);
    EXPECT_EQ(Held(kTimed), 0);
    Answer(false);  // stopping what is over is fine
    ShowQuestion(2);
    EXPECT_EQ(Playing(kTimed), 1);
}

// --- the menu ----------------------------------------------------------------

class MenuAudioTest : public audio_test::SoundStage {
protected:
    // The menu root's order: the sound manager subscribes before the controller.
    void StartMenuScene(bool soundOn) {
        SetSoundSwitch(soundOn);
        manager = &MakeSoundManager();
        manager->Init();
        controller = &engine.World().CreateObject("MenuAudioController").AddComponent<sv::MenuAudioController>();
        sv::ServiceLocator::Current().Register<sv::MenuAudioController>(controller);
        controller->Init();
    }

    sv::SoundManager* manager = nullptr;
    sv::MenuAudioController* controller = nullptr;
};

TEST_F(MenuAudioTest, SwitchingSoundOffPausesTheThemeAndOnResumesItFromThePause) {
    StartMenuScene(true);
    manager->PlayLooping(kTheme);  // the start screen starts it
    engine.Advance(3.0);
    bus.Invoke(sv::AudioSettingsChangedSignal(false));
    EXPECT_EQ(Paused(kTheme), 1);
    engine.Advance(5.0);
    bus.Invoke(sv::AudioSettingsChangedSignal(true));
    EXPECT_EQ(Playing(kTheme), 1);
    EXPECT_NEAR(Position(kTheme), 3.0, 1e-6);
    EXPECT_EQ(Output().Started().size(), 1u);
}

TEST_F(MenuAudioTest, SwitchingSoundOnStartsTheThemeWhenItNeverPlayed) {
    StartMenuScene(false);
    manager->PlayLooping(kTheme);  // guarded: the start screen could not start it
    EXPECT_EQ(Held(kTheme), 0);
    bus.Invoke(sv::AudioSettingsChangedSignal(true));
    EXPECT_EQ(Playing(kTheme), 1);
    EXPECT_NEAR(Position(kTheme), 0.0, 1e-6);
}

TEST_F(MenuAudioTest, SwitchingSoundOffStartsNothing) {
    StartMenuScene(true);
    bus.Invoke(sv::AudioSettingsChangedSignal(false));
    EXPECT_TRUE(Output().Started().empty());
}

TEST_F(MenuAudioTest, LeavingTheMenuStopsTheThemeAndHearsNoMore) {
    StartMenuScene(true);
    manager->PlayLooping(kTheme);
    controller->Dispose();
    EXPECT_EQ(Held(kTheme), 0);
    EXPECT_FALSE(manager->loopingGroups.contains(kTheme));
    manager->Dispose();
    bus.Invoke(sv::AudioSettingsChangedSignal(true));
    EXPECT_TRUE(Output().Voices().empty());
}

}  // namespace
