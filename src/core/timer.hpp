#pragma once
// A second-by-second countdown component. A countdown of N seconds ticks
// N, N-1, ... 1, one second apart starting at once, and reports stopped one
// second after the tick 1. A pause takes effect at the next whole second.

#include "platform/scene/component.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/named.hpp"
#include "platform/scene/routine.hpp"

namespace sv {

class Timer : public platform::Named<Timer, platform::Component> {
public:
    int countDownTime = 0;
    float timeToStartAgain = 0.0f;  // kept for the record layout; not used
    bool isLoop = false;
    float delayBetweenLoops = 0.0f;
    float currentTime = 0.0f;
    bool isPaused = false;
    platform::RoutineHandle timerRoutine;

    platform::Event<int> onTimerTick;  // the seconds left
    platform::Event<> onTimerStarted;
    platform::Event<> onTimerPaused;
    platform::Event<> onTimerUnpaused;
    platform::Event<> onTimerStopped;

    void Create(int time, bool paused, bool loop, float delayBetween);
    void StartTimer();
    void RestartTimer();
    void PauseTimer();
    void UnpauseTimer();
    void StopTimer();

private:
    platform::Routine Countdown();
};

}  // namespace sv
