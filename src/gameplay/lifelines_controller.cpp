#include "gameplay/lifelines_controller.hpp"

#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/signals.hpp"

namespace sv {

void LifelinesController::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<ShowQuestionSignal>(*_eventBus, this, &LifelinesController::OnShowQuestion, 0);
    _subscriptions.Subscribe<UseLifelineSignal>(*_eventBus, this, &LifelinesController::OnLifelineUsed, 0);
}

void LifelinesController::Dispose() {
    if (!_eventBus) return;
    _subscriptions.Clear();
}

void LifelinesController::OnShowQuestion(const ShowQuestionSignal& signal) { _currentQuestion = signal.question; }

void LifelinesController::OnLifelineUsed(const UseLifelineSignal&) {}

}  // namespace sv
