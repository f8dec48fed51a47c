#pragma once
// The seconds left to answer, from the question timer's signals, or "∞" in
// an untimed game. A tick of 0 (time ran out) shows the full "30" again; the
// widget does not react to a new question, so the previous text stays until
// the first tick, a second after the question appears.

#include "core/subscriptions.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/named.hpp"

namespace platform {
class Text;
}

namespace sv {

class EventBus;
struct SetLevelSignal;
struct QuestionTimerTickSignal;
struct GameTryAgainSignal;

class GameTimerWidget : public platform::Named<GameTimerWidget, platform::Component> {
public:
    static constexpr const char* kUntimedText = "∞";

    platform::WeakRef<platform::Text> _timerText;  // authored; its first text is "30"

    void OnSetLevel(const SetLevelSignal& signal);
    void OnQuestionTimerTick(const QuestionTimerTickSignal& signal);
    void OnGameTryAgain(const GameTryAgainSignal& signal);

    // The full question time as the timer writes it ("30").
    static const char* FullTimeText();

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void SetText(const char* text);

    EventBus* _eventBus = nullptr;
    bool _gameTimer = false;
    Subscriptions _subscriptions;
};

}  // namespace sv
