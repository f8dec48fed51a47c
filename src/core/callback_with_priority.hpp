#pragma once
// One subscription of the event bus: a bound handler and its priority.
// Larger priorities run earlier.

#include <cstdint>

#include "core/signal_handler.hpp"

namespace sv {

class CallbackWithPriority {
public:
    CallbackWithPriority(std::int32_t priority, SignalHandler callback)
        : _priority(priority), _callback(callback) {}

    std::int32_t Priority() const { return _priority; }
    const SignalHandler& Callback() const { return _callback; }

private:
    std::int32_t _priority;
    SignalHandler _callback;
};

}  // namespace sv
