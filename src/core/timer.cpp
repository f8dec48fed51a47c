#include "core/timer.hpp"

namespace sv {

void Timer::Create(int time, bool paused, bool loop, float delayBetween) {
    countDownTime = time;
    isPaused = paused;
    isLoop = loop;
    delayBetweenLoops = delayBetween;
}

void Timer::StartTimer() {
    currentTime = 0.0f;
    StopAllRoutines();
    timerRoutine = StartRoutine(Countdown());
}

void Timer::RestartTimer() {
    StopAllRoutines();
    timerRoutine = StartRoutine(Countdown());
    onTimerStarted.Invoke();
}

void Timer::PauseTimer() {
    if (!isPaused && timerRoutine) isPaused = true;
    onTimerPaused.Invoke();
}

void Timer::UnpauseTimer() {
    if (isPaused && timerRoutine) isPaused = false;
    onTimerUnpaused.Invoke();
}

void Timer::StopTimer() {
    if (timerRoutine) {
        StopRoutine(timerRoutine);
        timerRoutine = {};
    }
    isPaused = false;
    onTimerStopped.Invoke();
}

platform::Routine Timer::Countdown() {
    onTimerStarted.Invoke();
    int i = countDownTime;
    while (true) {
        if (i <= 0) {
            onTimerStopped.Invoke();
            if (!isLoop) co_return;  // the handle stays set
            co_await platform::Wait(delayBetweenLoops);
            StartTimer();  // replaces this routine with a fresh countdown
            co_return;
        }
        if (isPaused) co_await platform::WaitUntil([this] { return !isPaused; });
        onTimerTick.Invoke(i);
        co_await platform::Wait(1.0);
        --i;
    }
}

}  // namespace sv
