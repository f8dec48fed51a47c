#pragma once
// The rate a window moves its ambient decoration at (endless spins, curls,
// slideshows: see RoutineScheduler::SetAmbientFrameRate), from what showing
// one frame costs the machine. Showing a frame is nearly free on a graphics
// card, where decoration moves at 30 frames a second; under a software GL
// every frame shown copies the whole picture on the CPU (3–5 ms of it at
// 540×960), so there decoration moves at 20 and a screen with one small loop
// stays cheap.
//
// The cost of a frame shown is the process's CPU time across the present;
// the least of each run of presents is what showing alone costs (a frame
// with a lot drawn costs more, a small change hardly more).

#include <algorithm>
#include <cstdint>

namespace platform {

class AmbientRate {
public:
    static constexpr int kUsual = 30;
    static constexpr int kCheap = 20;  // when showing a frame is dear
    static constexpr std::int64_t kDearMicros = 2000;
    static constexpr int kWindow = 30;  // presents looked at per decision

    int Rate() const { return _rate; }

    // One frame shown and what it cost; true when the rate changed.
    bool Shown(std::int64_t cpuMicros) {
        _least = _seen == 0 ? cpuMicros : std::min(_least, cpuMicros);
        if (++_seen < kWindow) return false;
        const int rate = _least > kDearMicros ? kCheap : kUsual;
        _seen = 0;
        if (rate == _rate) return false;
        _rate = rate;
        return true;
    }

private:
    int _rate = kUsual;
    int _seen = 0;
    std::int64_t _least = 0;
};

}  // namespace platform
