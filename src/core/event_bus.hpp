#pragma once
// The scene's publish/subscribe bus. Every part of the game that is not
// asking a service a direct question talks through it.
//
// Invoke calls the handlers of a signal class at once, in the caller's stack:
// larger priority first, equal priorities in subscription order. A handler may
// raise other signals; that inner dispatch finishes before the outer one goes
// on. An exception from a handler leaves Invoke and the later handlers of that
// signal are not called.
//
// Typical use, in a service's Init and Dispose:
//   bus.Subscribe<ShowQuestionSignal>(this, &GameView::UpdateQuestion, 0);
//   bus.Unsubscribe<ShowQuestionSignal>(this, &GameView::UpdateQuestion);
//
// The bus holds no ownership of its subscribers: each one unsubscribes in its
// own teardown.

#include <concepts>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/callback_with_priority.hpp"
#include "core/service_locator.hpp"
#include "platform/scene/type_name.hpp"

namespace sv {

class EventBus : public IService {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    template <typename T, typename Obj, typename C>
        requires std::derived_from<Obj, C>
    void Subscribe(Obj* target, void (C::*method)(const T&), std::int32_t priority = 0) {
        Add(platform::TypeIdOf<T>(), CallbackWithPriority(priority, SignalHandler::Bind<T>(target, method)));
    }

    template <typename T, typename Obj, typename C>
        requires std::derived_from<Obj, C>
    void Subscribe(const Obj* target, void (C::*method)(const T&) const, std::int32_t priority = 0) {
        Add(platform::TypeIdOf<T>(), CallbackWithPriority(priority, SignalHandler::Bind<T>(target, method)));
    }

    template <typename T>
    void Subscribe(void (*function)(const T&), std::int32_t priority = 0) {
        Add(platform::TypeIdOf<T>(), CallbackWithPriority(priority, SignalHandler::Bind<T>(function)));
    }

    // A handler kept in a field (SignalHandler::Bind<T>(this, &C::Method)).
    void Subscribe(const SignalHandler& callback, std::int32_t priority = 0) {
        Add(callback.SignalType(), CallbackWithPriority(priority, callback));
    }

    // Removes one subscription of an equal handler (the earliest in dispatch
    // order). Unsubscribing for a class nobody ever subscribed to is logged.
    template <typename T, typename Obj, typename C>
        requires std::derived_from<Obj, C>
    void Unsubscribe(Obj* target, void (C::*method)(const T&)) {
        Remove(platform::TypeIdOf<T>(), platform::ShortTypeName<T>(), SignalHandler::Bind<T>(target, method));
    }

    template <typename T, typename Obj, typename C>
        requires std::derived_from<Obj, C>
    void Unsubscribe(const Obj* target, void (C::*method)(const T&) const) {
        Remove(platform::TypeIdOf<T>(), platform::ShortTypeName<T>(), SignalHandler::Bind<T>(target, method));
    }

    template <typename T>
    void Unsubscribe(void (*function)(const T&)) {
        Remove(platform::TypeIdOf<T>(), platform::ShortTypeName<T>(), SignalHandler::Bind<T>(function));
    }

    void Unsubscribe(const SignalHandler& callback) {
        Remove(callback.SignalType(), callback.SignalName(), callback);
    }

    // Calls every handler subscribed for T with the same signal object.
    //
    // The walk goes over the live list: a handler that unsubscribes another
    // one (say, by destroying its object) keeps it from being called, and no
    // handler is skipped or called twice because the list changed. Handlers
    // subscribed during the walk wait for the next Invoke.
    template <typename T>
    void Invoke(const T& signal) {
        auto found = _signalCallback.find(platform::TypeIdOf<T>());
        if (found == _signalCallback.end()) return;
        // References into an unordered_map survive insertions of other keys,
        // and keys are never removed.
        const std::vector<Subscription>& list = found->second;
        const std::uint64_t last = _nextOrder;  // newer subscriptions are not part of this walk
        std::size_t i = 0;
        while (i < list.size()) {
            const Subscription current = list[i];  // a copy: the handler may change the list
            if (current.order < last && current.callback.Callback().Takes<T>()) {
                current.callback.Callback().Call(signal);
            }
            i = NextAfter(list, i, current);
        }
    }

private:
    struct Subscription {
        CallbackWithPriority callback;
        std::uint64_t order;  // subscription sequence number, unique per bus
    };

    void Add(platform::TypeId key, CallbackWithPriority callback);
    void Remove(platform::TypeId key, std::string_view name, const SignalHandler& callback);
    static std::size_t NextAfter(const std::vector<Subscription>& list, std::size_t index,
                                 const Subscription& current);

    // Keyed by the signal class itself; its short name only appears in the
    // error line. A key, once made, stays (possibly with an empty list).
    std::unordered_map<platform::TypeId, std::vector<Subscription>> _signalCallback;
    std::uint64_t _nextOrder = 0;
};

}  // namespace sv
