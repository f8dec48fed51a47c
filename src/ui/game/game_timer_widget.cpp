#include "ui/game/game_timer_widget.hpp"

#include <array>
#include <charconv>
#include <string>

#include "content/level_data.hpp"
#include "core/event_bus.hpp"
#include "core/service_locator.hpp"
#include "core/signals_game.hpp"
#include "core/question_time.hpp"
#include "platform/ui/text.hpp"

namespace sv {

namespace {

// A number as the timer shows it: the shortest decimal form ("29", "1").
std::string Seconds(float value) {
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

const char* GameTimerWidget::FullTimeText() {
    static const std::string text = std::to_string(kQuestionTimeSeconds);
    return text.c_str();
}

void GameTimerWidget::Awake() {
    _eventBus = ServiceLocator::Current().Get<EventBus>();
    _subscriptions.Subscribe<SetLevelSignal>(*_eventBus, this, &GameTimerWidget::OnSetLevel, 0);
    _subscriptions.Subscribe<QuestionTimerTickSignal>(*_eventBus, this, &GameTimerWidget::OnQuestionTimerTick, 0);
    _subscriptions.Subscribe<GameTryAgainSignal>(*_eventBus, this, &GameTimerWidget::OnGameTryAgain, 0);
}

void GameTimerWidget::OnSetLevel(const SetLevelSignal& signal) {
    _gameTimer = signal.LevelData && signal.LevelData->QuestionsTimer();
    if (!_gameTimer) SetText(kUntimedText);
}

void GameTimerWidget::OnQuestionTimerTick(const QuestionTimerTickSignal& signal) {
    if (signal.Progress == 0.0f) {
        SetText(FullTimeText());
        return;
    }
    if (platform::Text* label = _timerText.Get()) label->text = Seconds(signal.Progress);
}

void GameTimerWidget::OnGameTryAgain(const GameTryAgainSignal&) { SetText(_gameTimer ? FullTimeText() : kUntimedText); }

void GameTimerWidget::SetText(const char* text) {
    if (platform::Text* label = _timerText.Get()) label->text = text;
}

}  // namespace sv
