#pragma once
// Keeps the question on screen for the lifeline buttons. The lifeline
// effects themselves are the game host's.

#include <memory>

#include "core/subscriptions.hpp"
#include "core/service_locator.hpp"

namespace sv {

class EventBus;
class Question;
struct ShowQuestionSignal;
struct UseLifelineSignal;

class LifelinesController : public IService, public IDisposable {
public:
    void Init();
    void Dispose() override;

    void OnShowQuestion(const ShowQuestionSignal& signal);
    // Nothing raises UseLifelineSignal in play; the handler is kept so the
    // subscription stays where the buttons expect it.
    void OnLifelineUsed(const UseLifelineSignal& signal);

    const std::shared_ptr<Question>& CurrentQuestion() const { return _currentQuestion; }

private:
    EventBus* _eventBus = nullptr;
    Subscriptions _subscriptions;
    std::shared_ptr<Question> _currentQuestion;
};

}  // namespace sv
