#pragma once
// The real game scene with its real game-over view, played to its end through
// the game's signals: a common untimed game on a collection that is free,
// bought or being tried, scripted ads and game services SDKs and an
// in-memory store. Play-again returns to the scene's game view.
//
//   GameOverStage stage({.collection = 1, .trials = 1});
//   stage.Climb(4);                 // four right answers
//   stage.TakeTheMoney();           // the game ends; the game-over view shows
//   EXPECT_TRUE(stage.Shown("TryButton"));

#include <memory>
#include <optional>
#include <string>

#include "core/signals.hpp"
#include "gameplay/gameplay_fixture.hpp"
#include "support/fake_ads_sdk.hpp"
#include "support/fake_game_services_sdk.hpp"
#include "support/test_runtime.hpp"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform

namespace sv {
class EventBus;
class GameOverView;
class View;
}  // namespace sv

namespace game_ui_test {

struct StageOptions {
    int collection = 0;  // 0 "vantor" is free; 1 "history" costs 80 000
    bool purchased = false;
    std::optional<int> trials{};  // stored trial games before the game charges one
    int money = 0;
    bool landscape = false;
};

class GameOverStage {
public:
    explicit GameOverStage(StageOptions options = {});
    ~GameOverStage();
    GameOverStage(const GameOverStage&) = delete;
    GameOverStage& operator=(const GameOverStage&) = delete;

    sv::EventBus& Bus() const;
    sv::GameOverView& View() const;
    testing_support::FakeAdsSdk& Ads() { return _ads.Sdk(); }
    testing_support::FakeGameServicesSdk& Services() { return _services.Sdk(); }
    platform::KeyValueStore& Prefs() { return _rt.Prefs(); }
    void Advance(double seconds) { _rt.Advance(seconds); }
    platform::Runtime& Runtime() { return _rt.Runtime(); }

    // An interstitial is ready to be shown.
    void LoadInterstitial();
    // A rewarded video is ready to be shown.
    void LoadRewardedVideo();

    // Right answers, each waited out to its verdict.
    void Climb(int rungs);
    // Ends the game with the money of the last rung answered.
    void TakeTheMoney();

    // An object of the game-over view (or of an open dialog) by name, active or not.
    platform::SceneObject& Find(const std::string& name);
    bool Shown(const std::string& name);
    std::string TextOf(const std::string& name);
    void Press(const std::string& name);

    sv::View* gameView = nullptr;
    std::unique_ptr<gameplay_test::Recorder<sv::GameTryAgainSignal>> tryAgain;

private:
    testing_support::ScopedFakeAdsSdk _ads;
    testing_support::ScopedFakeGameServicesSdk _services;
    testing_support::TestRuntime _rt;
};

}  // namespace game_ui_test
