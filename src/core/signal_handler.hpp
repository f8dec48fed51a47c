#pragma once
// A bus handler bound to its target: a non-virtual member function together
// with the object it runs on, or a free function.
//
// Two handlers are equal when they call the same function on the same object,
// however often they were built, so a subscriber can unsubscribe with a
// handler made afresh in its teardown. Handlers of virtual member functions
// are not supported: comparing pointers to virtual members is unspecified.

#include <array>
#include <concepts>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/scene/type_name.hpp"

namespace sv {

class SignalHandler {
public:
    // obj->method(signal) for a member function of obj's class or of a base.
    template <typename T, typename Obj, typename C>
        requires std::derived_from<Obj, C>
    static SignalHandler Bind(Obj* target, void (C::*method)(const T&)) {
        return Make<T, decltype(method), C>(static_cast<C*>(target), method);
    }

    template <typename T, typename Obj, typename C>
        requires std::derived_from<Obj, C>
    static SignalHandler Bind(const Obj* target, void (C::*method)(const T&) const) {
        return Make<T, decltype(method), const C>(static_cast<const C*>(target), method);
    }

    // A free function (or a static member function): a shared stateless handler.
    template <typename T>
    static SignalHandler Bind(void (*function)(const T&)) {
        return Make<T, decltype(function), void>(nullptr, function);
    }

    // Whether this handler takes signals of class T.
    template <typename T>
    bool Takes() const {
        return _signal == platform::TypeIdOf<T>();
    }

    // The signal class the handler takes: its identity and its short name.
    platform::TypeId SignalType() const { return _signal; }
    std::string_view SignalName() const { return _signalName; }

    // Calls the handler; the caller has checked Takes<T>().
    template <typename T>
    void Call(const T& signal) const {
        _call(_target, _function, &signal);
    }

    friend bool operator==(const SignalHandler& a, const SignalHandler& b) {
        return a._target == b._target && a._functionType == b._functionType &&
               std::memcmp(a._function.data(), b._function.data(), a._function.size()) == 0;
    }

private:
    // Room for a pointer to member function (two words in the Itanium ABI).
    using Storage = std::array<unsigned char, 2 * sizeof(void*)>;
    using Thunk = void (*)(const void* target, const Storage& function, const void* signal);

    template <typename T, typename F, typename Target>
    static SignalHandler Make(Target* target, F function) {
        static_assert(sizeof(F) <= sizeof(Storage), "handler pointer does not fit");
        static_assert(std::is_trivially_copyable_v<F>);
        SignalHandler handler;
        handler._target = target;
        handler._functionType = platform::TypeIdOf<F>();
        handler._signal = platform::TypeIdOf<T>();
        handler._signalName = platform::ShortTypeName<T>();
        std::memcpy(handler._function.data(), &function, sizeof(F));
        handler._call = [](const void* target, const Storage& stored, const void* signal) {
            F f;
            std::memcpy(&f, stored.data(), sizeof(F));
            const T& s = *static_cast<const T*>(signal);
            if constexpr (std::is_void_v<Target>) {
                f(s);
            } else {
                // The object was stored from a Target*, so the cast back is exact.
                (const_cast<Target*>(static_cast<const Target*>(target))->*f)(s);
            }
        };
        return handler;
    }

    SignalHandler() = default;

    const void* _target = nullptr;            // null for a free function
    platform::TypeId _functionType = nullptr;  // the exact pointer type: class, signal and constness
    platform::TypeId _signal = nullptr;
    std::string_view _signalName;  // points at compile-time text
    Storage _function{};                       // the pointer's bytes, zero-padded
    Thunk _call = nullptr;
};

}  // namespace sv
