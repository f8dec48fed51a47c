#include "gameplay/level_controller.hpp"

#include <stdexcept>

#include "content/level_data.hpp"
#include "content/loader.hpp"
#include "core/convert_utils.hpp"
#include "core/event_bus.hpp"
#include "core/signals.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"

namespace sv {

void LevelController::Init() {
    auto& registry = ServiceLocator::Current();
    _eventBus = registry.Get<EventBus>();
    _levelLoader = registry.Get<ILevelLoader>();
    _subscriptions.Subscribe<GameTryAgainSignal>(*_eventBus, this, &LevelController::OnLevelRestart, 0);
    _currentGameHardness =
        platform::Runtime::Current().Prefs().GetString(StringConstants::SELECTED_GAME_HARDNESS, "");
    OnInit();
}

void LevelController::OnDestroy() {
    if (_eventBus) _subscriptions.Clear();
    _eventBus = nullptr;
}

void LevelController::OnInit() { _setUp = StartRoutine(SetUpLevel()); }

void LevelController::StopSetUp() {
    if (_setUp) StopRoutine(_setUp);
    _setUp = {};
}

platform::Routine LevelController::SetUpLevel() {
    ILevelLoader* loader = _levelLoader;
    co_await platform::WaitUntil([loader] { return loader && loader->IsLoaded(); });
    // A failure from here on ends the set-up; the scheduler logs it and no
    // level is published.
    _levelData = _levelLoader->GetLevelData();
    if (!_levelData) throw std::runtime_error("the level loader reports loaded but holds no level record");
    _questionTimer = ConvertUtils::intToBool(
        platform::Runtime::Current().Prefs().GetInt(StringConstants::SETTINGS_TIMED_GAME, 1));
    _levelData->SetQuestionsTimer(_questionTimer);
    DefineLevelGameHardness();
}

void LevelController::DefineLevelGameHardness() {
    const bool risky = _currentGameHardness == RISKY_GAME;
    _eventBus->Invoke(SetLevelSignal(_levelData, risky));
}

void LevelController::OnLevelRestart(const GameTryAgainSignal&) { DefineLevelGameHardness(); }

}  // namespace sv
