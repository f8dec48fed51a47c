#include "core/service_locator.hpp"

#include <string>

#include "platform/log/log.hpp"

namespace sv {
namespace {

constexpr std::string_view kRegistryName = platform::ShortTypeName<ServiceLocator>();

}  // namespace

std::unique_ptr<ServiceLocator>& ServiceLocator::CurrentSlot() {
    static std::unique_ptr<ServiceLocator> current;
    return current;
}

void ServiceLocator::Initialize() { CurrentSlot().reset(new ServiceLocator()); }

ServiceLocator& ServiceLocator::Current() {
    auto& current = CurrentSlot();
    if (!current) {
        std::string message = std::string(kRegistryName) + " is used before it was initialized";
        platform::log::Error(message);
        throw InvalidOperationError(message);
    }
    return *current;
}

void ServiceLocator::RegisterEntry(std::string_view key, platform::TypeId type, void* service) {
    if (_services.contains(key)) {
        platform::log::Error("Attempted to register service of type " + std::string(key) +
                             " which is already registered with the " + std::string(kRegistryName) + ".");
        return;
    }
    _services.emplace(std::string(key), Entry{service, type});
}

void* ServiceLocator::FindEntry(std::string_view key, platform::TypeId type) const {
    auto it = _services.find(key);
    // An entry of another type that happens to share the short name is not
    // this service: asking for it is the same error as asking for nothing.
    if (it == _services.end() || it->second.type != type) {
        std::string message = std::string(key) + " not registered with " + std::string(kRegistryName);
        platform::log::Error(message);
        throw InvalidOperationError(message);
    }
    return it->second.service;
}

void ServiceLocator::UnregisterEntry(std::string_view key, platform::TypeId type) {
    auto it = _services.find(key);
    if (it == _services.end() || it->second.type != type) {
        platform::log::Error("Attempted to unregister service of type " + std::string(key) +
                             " which is not registered with the " + std::string(kRegistryName));
        return;
    }
    _services.erase(it);
}

}  // namespace sv
