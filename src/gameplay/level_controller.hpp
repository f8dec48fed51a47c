#pragma once
// Turns the stored choices and the level record into the signal every game
// starts from: SetLevelSignal, risky or common by the stored difficulty.
//
// It waits (checking once a frame, with no time limit) until the level loader
// holds the record, copies the timed-game setting into the record, and
// publishes the level; then once more for every "play again". The difficulty
// and the timer setting are read once per scene: a setting changed while the
// game scene runs counts from the next time the scene is entered.

#include <memory>
#include <string>

#include "core/subscriptions.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/routine.hpp"

namespace sv {

class EventBus;
class ILevelLoader;
class LevelData;
struct GameTryAgainSignal;

class LevelController : public platform::Named<LevelController, platform::Component>, public IService {
public:
    // The two difficulty names, compared exactly (letter case included).
    // Anything else, or nothing stored, plays a common game.
    static constexpr std::string_view COMMON_GAME = "CommonGame";
    static constexpr std::string_view RISKY_GAME = "RiskyGame";

    void Init();
    // Starts waiting for the level record and returns at once.
    void OnInit();
    // Publishes the level of the current difficulty.
    void DefineLevelGameHardness();
    void OnLevelRestart(const GameTryAgainSignal& signal);
    // Gives up the wait for the level record, so no game starts (the scene
    // is leaving because its content cannot be played).
    void StopSetUp();

    const std::string& CurrentGameHardness() const { return _currentGameHardness; }

protected:
    void OnDestroy() override;

private:
    platform::Routine SetUpLevel();

    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
    ILevelLoader* _levelLoader = nullptr;
    std::shared_ptr<LevelData> _levelData;
    std::string _currentGameHardness;
    bool _questionTimer = true;
    platform::RoutineHandle _setUp;
};

}  // namespace sv
