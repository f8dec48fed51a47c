#include "gameplay/score_controller.hpp"

#include <algorithm>
#include <string>

#include "content/level_data.hpp"
#include "core/event_bus.hpp"
#include "core/signals.hpp"
#include "core/string_constants.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"

namespace sv {

void ScoreController::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<SetLevelSignal>(*_eventBus, this, &ScoreController::OnLevelSet, 0);
    _subscriptions.Subscribe<ShowQuestionSignal>(*_eventBus, this, &ScoreController::OnQuestionShown, 0);
    _subscriptions.Subscribe<AnswerCorrectSignal>(*_eventBus, this, &ScoreController::OnAnswerCorrect, 0);
    _subscriptions.Subscribe<GameStopSignal>(*_eventBus, this, &ScoreController::CalcPrize, 0);
    _subscriptions.Subscribe<FireproofSummSelectedSignal>(*_eventBus, this, &ScoreController::OnFireproofSummSelected, 0);
    _subscriptions.Subscribe<TakeMoneyAndLeaveSignal>(*_eventBus, this, &ScoreController::OnTakeMoneyAndLeave, 1);
    _lastAnsweredSum = 0;
    _closestPassedFireproofSumm = 0;
    _takeClosestSumm = false;
}

void ScoreController::Dispose() {
    if (!_eventBus) return;
    _subscriptions.Clear();
}

void ScoreController::OnLevelSet(const SetLevelSignal& signal) {
    _lastAnsweredSum = 0;
    _closestPassedFireproofSumm = 0;
    _takeClosestSumm = false;
    _levelData = signal.LevelData;
    _moneyTree = _levelData ? _levelData->MoneyTree() : std::vector<int>{};
    _currentGameHardness =
        platform::Runtime::Current().Prefs().GetString(StringConstants::SELECTED_GAME_HARDNESS, "");
    if (signal.SelectFireproofSumm) {
        // The screen lets the player pick the rung; nothing more until it arrives.
        _eventBus->Invoke(SelectFireproofSummSignal());
        return;
    }
    _immutableSum = _levelData ? _levelData->StandardFireproofMoneyAmounts() : std::vector<int>{};
    _eventBus->Invoke(ScoreControllerReadySignal(_immutableSum));
}

void ScoreController::OnFireproofSummSelected(const FireproofSummSelectedSignal& signal) {
    _immutableSum = {signal.SelectedFireproofSumm};
    _eventBus->Invoke(ScoreControllerReadySignal(_immutableSum));
}

void ScoreController::OnQuestionShown(const ShowQuestionSignal& signal) { _currentSum = signal.qiestionNumber; }

void ScoreController::OnAnswerCorrect(const AnswerCorrectSignal&) {
    if (std::find(_immutableSum.begin(), _immutableSum.end(), _currentSum) != _immutableSum.end()) {
        _closestPassedFireproofSumm = _currentSum;
        _eventBus->Invoke(ReachMilestoneSignal(_currentGameHardness, _currentSum));
    }
    _lastAnsweredSum = _currentSum;
}

void ScoreController::OnTakeMoneyAndLeave(const TakeMoneyAndLeaveSignal&) { _takeClosestSumm = true; }

int ScoreController::getPrize() const {
    const int rung = _lastAnsweredSum;
    if ((_takeClosestSumm && rung != 0) || rung == _winGameSumm) return SumOfRung(rung);
    return _closestPassedFireproofSumm == 0 ? 0 : SumOfRung(_closestPassedFireproofSumm);
}

void ScoreController::CalcPrize(const GameStopSignal&) { _eventBus->Invoke(GamePrizeCalculatedSignal(getPrize())); }

int ScoreController::SumOfRung(int rung) const {
    if (rung < 1 || rung > static_cast<int>(_moneyTree.size())) {
        platform::log::Error("ScoreController: the money tree has no sum for rung " + std::to_string(rung));
        return 0;
    }
    return _moneyTree[static_cast<std::size_t>(rung - 1)];
}

}  // namespace sv
