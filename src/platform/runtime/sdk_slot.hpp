#pragma once
// The one installed instance of an SDK (ads, game services). The game installs
// one at start-up; code that asks before that gets a local one made on first
// use for the running engine's user folder, and made again when a later engine
// has another folder. A test may take the SDK out and put it back: it keeps
// being "made on first use" then.

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/runtime/runtime.hpp"

namespace platform {

template <typename Sdk>
class SdkSlot {
public:
    // Installs an SDK the program chose; the old one goes first (a database
    // closes before the new one opens).
    Sdk& Install(const auto& make) {
        _sdk.reset();
        _sdk = make();
        _implicit = nullptr;
        return *_sdk;
    }

    // Puts a given SDK in and hands back the one it replaces.
    std::unique_ptr<Sdk> Swap(std::unique_ptr<Sdk> sdk) {
        std::unique_ptr<Sdk> previous = std::move(_sdk);
        _sdk = std::move(sdk);
        return previous;
    }

    // The installed SDK, or one made with make() for the running engine's user folder.
    Sdk& Current(const auto& make) {
        const std::filesystem::path userDir =
            Runtime::HasCurrent() ? Runtime::Current().UserDir() : std::filesystem::path();
        const bool implicit = _sdk && _sdk.get() == _implicit;
        if (_sdk && (!implicit || _implicitFor == userDir)) return *_sdk;
        _sdk.reset();
        _sdk = make();
        _implicit = _sdk.get();
        _implicitFor = userDir;
        return *_sdk;
    }

    Sdk* Find() const { return _sdk.get(); }

private:
    std::unique_ptr<Sdk> _sdk;
    const Sdk* _implicit = nullptr;  // the SDK made on first use, while it is installed
    std::filesystem::path _implicitFor;
};

}  // namespace platform
