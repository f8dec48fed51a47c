#pragma once
// What one service or screen subscribed to, kept so that its teardown
// removes exactly those subscriptions and listeners, no more and no fewer:
//
//   _subscriptions.Subscribe<ShowQuestionSignal>(*_eventBus, this, &GameView::UpdateQuestion, 0);
//   _subscriptions.Listen(*_okButton, &platform::Button::onClick, [this] { Close(); });
//   ...
//   _subscriptions.Clear();   // in Dispose or OnDestroy (the destructor does it too)
//
// A bus subscription is removed from the bus it was made on; a UI listener
// from its control, unless the control is gone already. Clear runs in the
// order of subscription.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/event_bus.hpp"
#include "core/signal_handler.hpp"
#include "platform/scene/event.hpp"
#include "platform/scene/handle.hpp"

namespace sv {

class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    template <typename T, typename Obj, typename C>
    requires std::derived_from<Obj, C>
    void Subscribe(EventBus& bus, Obj* target, void (C::*method)(const T&), std::int32_t priority = 0) {
        bus.Subscribe<T>(target, method, priority);
        _signals.push_back({&bus, SignalHandler::Bind<T>(target, method)});
    }

    // A listener on one of a component's events (a button's onClick, say).
    template <typename Control, typename... Args, typename Fn>
    void Listen(Control& control, platform::Event<Args...> Control::*event, Fn&& listener) {
        const platform::ListenerToken token = platform::Token(this);
        (control.*event).AddListener(std::forward<Fn>(listener), token);
        platform::WeakRef<Control> ref(control);
        _listeners.push_back([ref, event, token] {
            if (Control* c = ref.Get()) (c->*event).RemoveListener(token);
        });
    }

    // Removes everything recorded; a second call does nothing.
    void Clear() {
        for (const auto& [bus, handler] : _signals) bus->Unsubscribe(handler);
        _signals.clear();
        for (const auto& remove : _listeners) remove();
        _listeners.clear();
    }

    bool Empty() const { return _signals.empty() && _listeners.empty(); }

private:
    struct Signal {
        EventBus* bus;
        SignalHandler handler;
    };
    std::vector<Signal> _signals;
    std::vector<std::function<void()>> _listeners;
};

}  // namespace sv
