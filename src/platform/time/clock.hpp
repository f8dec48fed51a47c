#pragma once
// One clock per run, in integer microseconds: real in windowed play, virtual
// in --headless and tests, where time moves only when told to.

#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMicros() const = 0;
    virtual bool IsVirtual() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}
    std::int64_t NowMicros() const override {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - _start)
            .count();
    }
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point _start;
};

class VirtualClock final : public Clock {
public:
    std::int64_t NowMicros() const override { return _now; }
    bool IsVirtual() const override { return true; }
    void Set(std::int64_t micros) { _now = micros; }
    void Advance(std::int64_t micros) { _now += micros; }

private:
    std::int64_t _now = 0;
};

constexpr std::int64_t SecondsToMicros(double seconds) {
    return static_cast<std::int64_t>(seconds * 1'000'000.0 + (seconds >= 0 ? 0.5 : -0.5));
}

}  // namespace platform
