#pragma once
// The one queue of input events per run. The window backend and the
// automation both push into it; the UI system drains it once per frame, so a
// synthetic click takes exactly the road of a real one.

#include <cstdint>
#include <deque>

#include "platform/input/input_event.hpp"

namespace platform {

class InputQueue {
public:
    void Push(const InputEvent& event) {
        _events.push_back(event);
        ++_pushed;
    }
    bool Empty() const { return _events.empty(); }
    InputEvent Pop() {
        InputEvent e = _events.front();
        _events.pop_front();
        ++_handled;
        return e;
    }
    void Clear() {
        _handled += _events.size();
        _events.clear();
    }
    // Serial numbers: an event pushed as number n has been handled once
    // Handled() >= n (the automation waits for its own events this way).
    std::uint64_t Pushed() const { return _pushed; }
    std::uint64_t Handled() const { return _handled; }

private:
    std::deque<InputEvent> _events;
    std::uint64_t _pushed = 0;
    std::uint64_t _handled = 0;
};

}  // namespace platform
