#include "gameplay/lifelines_controller.hpp"

#include "content/question.hpp"
#include "core/event_bus.hpp"
#include "core/signals.hpp"

namespace sv {

void LifelinesController::Init() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _eventBus->Subscribe<ShowQuestionSignal>(this, &LifelinesController::OnShowQuestion, 0);
    _eventBus->Subscribe<UseLifelineSignal>(this, &LifelinesController::OnLifelineUsed, 0);
}

void LifelinesController::Dispose() {
    if (!_eventBus) return;
    _eventBus->Unsubscribe<ShowQuestionSignal>(this, &LifelinesController::OnShowQuestion);
    _eventBus->Unsubscribe<UseLifelineSignal>(this, &LifelinesController::OnLifelineUsed);
}

void LifelinesController::OnShowQuestion(const ShowQuestionSignal& signal) { _currentQuestion = signal.question; }

void LifelinesController::OnLifelineUsed(const UseLifelineSignal&) {}

}  // namespace sv
