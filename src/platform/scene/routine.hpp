#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Countdown(int seconds) {           // a member of a Component
//       for (int i = seconds; i > 0; --i) {
//           Tick(i);
//           co_await Wait(1.0);
//       }
//   }
//   _routine = StartRoutine(Countdown(30));
//
// A routine starts eagerly: it runs synchronously up to its first wait inside
// the call that makes it. Stopping only marks it; its frame is destroyed at its
// next suspension. Pausing detaches a kept routine from the scheduler with its
// frame kept; resuming completes the pending wait at once. Routines take their
// parameters by value and are never capturing lambdas.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/handle.hpp"

namespace platform {

class Component;

namespace detail {
// Who owns a routine being made, and how often its owner has stopped its
// routines so far: a stop during the eager first step is seen when the
// routine is handed over.
struct OwnerStamp {
    HandleId owner;
    std::uint64_t stops = 0;
};
OwnerStamp StampOf(const Component& owner);
}  // namespace detail

enum class WaitKind { None, Seconds, NextFrame, Until };

struct PendingWait {
    WaitKind kind = WaitKind::None;
    std::int64_t dueMicros = 0;      // Seconds
    std::uint64_t setOnFrame = 0;    // a wait never ends on the frame it was set
    std::function<bool()> predicate;  // Until
};

class Routine {
public:
    struct promise_type {
        PendingWait wait;
        std::exception_ptr error;
        detail::OwnerStamp stamp;

        promise_type() = default;
        // A member routine of a component knows its owner from the start.
        template <typename Self, typename... Args>
            requires std::is_base_of_v<Component, std::remove_cvref_t<Self>>
        explicit promise_type(Self& self, Args&&...) : stamp(detail::StampOf(self)) {}

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Names one started routine. Empty when default-made.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Steps every routine between frames. One per run.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Current();
    static bool HasCurrent();

    // Takes a routine that already ran to its first wait (or finished).
    RoutineHandle Adopt(Routine routine, WeakRef<Component> owner, std::string ownerName);

    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    void Pause(RoutineHandle handle);
    void Resume(RoutineHandle handle);  // completes the pending wait at once
    bool IsRunning(RoutineHandle handle) const;  // started, not finished, not stopped
    bool IsPaused(RoutineHandle handle) const;

    // Advances to the given time and frame and resumes every routine whose
    // wait is over (routines started during this step wait for the next one).
    void Step(std::int64_t nowMicros, std::uint64_t frame);

    std::int64_t Now() const { return _now; }
    std::uint64_t Frame() const { return _frame; }
    void SetTime(std::int64_t nowMicros, std::uint64_t frame) {
        _now = nowMicros;
        _frame = frame;
        MoveAmbientClock();
    }

    // Ambient motion: decoration that loops on its own (an endless spin, a
    // breathing logo, a slideshow) may move at a lower rate than the frames,
    // so a window draws it less often. An ambient routine goes on only on the
    // frames where the ambient clock steps (its timed waits end on the first
    // such frame after they are due), and the tweens it starts are ambient
    // too. 0 frames a second (the default, and the headless clock's): the
    // ambient clock is the frame clock and every frame steps.
    void SetAmbientFrameRate(int fps);
    int AmbientFrameRate() const { return _ambientFps; }
    std::int64_t AmbientNow() const { return _ambientNow; }  // held between its steps
    bool AmbientStepped() const { return _ambientStepped; }  // this frame
    void SetAmbient(RoutineHandle handle, bool ambient);
    // An ambient routine is running right now (inside its step).
    bool ResumingAmbient() const { return _ambientDepth > 0; }

    // The earliest time at which some routine may go on: its due time for a
    // timed wait, or the next frame for frame and condition waits. -1 when
    // nothing waits (a virtual clock may jump straight there).
    std::int64_t NextDueMicros(std::int64_t frameMicros) const;
    std::size_t Count() const;

private:
    struct Record;
    Record* Find(std::uint64_t id) const;
    void ResumeRecord(Record& r);
    void Finish(Record& r);
    void Compact();

    void MoveAmbientClock();

    std::vector<std::unique_ptr<Record>> _records;
    std::uint64_t _nextId = 1;
    std::int64_t _now = 0;
    std::uint64_t _frame = 0;
    int _ambientFps = 0;
    std::int64_t _ambientNow = 0;
    std::uint64_t _ambientFrame = 0;  // the frame the ambient clock last moved on
    bool _ambientStepped = true;
    int _ambientDepth = 0;
    int _stepDepth = 0;
    RoutineScheduler* _previous = nullptr;
};

// Awaitables: co_await Wait(1.4); co_await NextFrame(); co_await WaitUntil(pred).
struct WaitSecondsAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitSecondsAwaiter Wait(double seconds) { return {seconds}; }
inline NextFrameAwaiter NextFrame() { return {}; }
inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

}  // namespace platform
