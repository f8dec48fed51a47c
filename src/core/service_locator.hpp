#pragma once
// The registry of the running scene's services.
//
// A scene's composition root fills a fresh registry and everything else asks
// it for services by type. The key of a service is the short name of the type
// given at the call: a loader registered as IGameThemeDataLoader is found only
// through IGameThemeDataLoader, never through its concrete class. Each entry
// also keeps the exact type it was registered with, so two classes that share
// a short name (in different namespaces) are never mistaken for each other.
//
// The registry does not own the services: the root that made them does.

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/type_name.hpp"

namespace sv {

// Marker of everything that can be registered.
class IService {
public:
    virtual ~IService() = default;
};

// A scene's composition root: fills the registry, then initialises the
// services in its fixed order. Only the root itself calls these.
class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;
    virtual void RegisterServices() = 0;
    virtual void Init() = 0;
};

// A service the root disposes at the scene's teardown: undoes its
// subscriptions and listeners.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// A call the current state does not allow: asking for a service nobody
// registered, or using the registry before any scene made one.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ServiceLocator {
public:
    // Replaces the current registry by a new, empty one. The previous one is
    // dropped whole, so nothing may still hold a reference to it.
    static void Initialize();

    // The registry of the running scene. Asking before the first Initialize
    // is a programming error: logged, then InvalidOperationError.
    static ServiceLocator& Current();

    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // Files the service under T's short name. A second registration under the
    // same key keeps the first one and logs an error; nothing is thrown.
    template <typename T>
        requires std::derived_from<T, IService>
    void Register(T* service) {
        RegisterEntry(platform::ShortTypeName<T>(), platform::TypeIdOf<T>(), static_cast<void*>(service));
    }

    // The service filed under T's key (null when null was registered). A
    // missing key is logged and throws InvalidOperationError.
    template <typename T>
        requires std::derived_from<T, IService>
    T* Get() const {
        // The pointer was stored from a T* of this very type, so the cast back
        // is exact even when T reaches IService by more than one path.
        return static_cast<T*>(FindEntry(platform::ShortTypeName<T>(), platform::TypeIdOf<T>()));
    }

    // Removes T's key; a missing key changes nothing and is logged.
    template <typename T>
        requires std::derived_from<T, IService>
    void Unregister() {
        UnregisterEntry(platform::ShortTypeName<T>(), platform::TypeIdOf<T>());
    }

private:
    ServiceLocator() = default;

    struct Entry {
        void* service;
        platform::TypeId type;
    };

    void RegisterEntry(std::string_view key, platform::TypeId type, void* service);
    void* FindEntry(std::string_view key, platform::TypeId type) const;
    void UnregisterEntry(std::string_view key, platform::TypeId type);

    std::map<std::string, Entry, std::less<>> _services;

    static std::unique_ptr<ServiceLocator>& CurrentSlot();
};

}  // namespace sv
