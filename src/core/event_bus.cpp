#include "core/event_bus.hpp"

#include <algorithm>
#include <string>

#include "platform/log/log.hpp"

namespace sv {
namespace {

// The dispatch order: larger priority first, then older subscription first.
template <typename S>
bool RunsBefore(const S& a, const S& b) {
    if (a.callback.Priority() != b.callback.Priority()) return a.callback.Priority() > b.callback.Priority();
    return a.order < b.order;
}

}  // namespace

void EventBus::Add(platform::TypeId key, CallbackWithPriority callback) {
    auto& list = _signalCallback[key];
    Subscription subscription{callback, _nextOrder++};
    // Inserting after every entry that runs before it is the same as
    // appending and sorting stably by descending priority.
    auto at = std::upper_bound(list.begin(), list.end(), subscription,
                               [](const Subscription& a, const Subscription& b) { return RunsBefore(a, b); });
    list.insert(at, subscription);
}

void EventBus::Remove(platform::TypeId key, std::string_view name, const SignalHandler& callback) {
    auto found = _signalCallback.find(key);
    if (found == _signalCallback.end()) {
        platform::log::Error("Trying to unsubscribe for not existing key! " + std::string(name) + " ");
        return;
    }
    auto& list = found->second;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Subscription& s) { return s.callback.Callback() == callback; });
    if (it != list.end()) list.erase(it);
}

std::size_t EventBus::NextAfter(const std::vector<Subscription>& list, std::size_t index,
                                const Subscription& current) {
    // Nothing changed around the handler just called: simply the next one.
    if (index < list.size() && list[index].order == current.order) return index + 1;
    // The list changed: go on with the first entry that runs after the one
    // just called, wherever it stands now.
    auto it = std::upper_bound(list.begin(), list.end(), current,
                               [](const Subscription& a, const Subscription& b) { return RunsBefore(a, b); });
    return static_cast<std::size_t>(it - list.begin());
}

}  // namespace sv
