#pragma once
// A list of listeners called in the order they were added. Each listener may
// carry an identity token so it can be removed again; RemoveAllListeners
// empties the list. Listeners added or removed while the event is being
// invoked take effect from the next invocation.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

using ListenerToken = std::uintptr_t;

// A token that names a member function of an object, for AddListener(Token(this, &X::F), ...).
template <typename C, typename M>
ListenerToken Token(const C* object, M) {
    return reinterpret_cast<ListenerToken>(object);
}
inline ListenerToken Token(const void* object) { return reinterpret_cast<ListenerToken>(object); }

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener, ListenerToken token = 0) {
        _listeners.push_back({token, std::move(listener)});
    }
    // Removes every listener added with this token.
    void RemoveListener(ListenerToken token) {
        std::erase_if(_listeners, [token](const Entry& e) { return e.token == token && token != 0; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    bool Empty() const { return _listeners.empty(); }
    std::size_t Count() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _listeners;  // listeners may change the list
        for (const auto& e : snapshot) {
            if (e.fn) e.fn(args...);
        }
    }

private:
    struct Entry {
        ListenerToken token;
        Listener fn;
    };
    std::vector<Entry> _listeners;
};

}  // namespace platform
