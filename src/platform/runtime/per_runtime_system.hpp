#pragma once
// A frame system that lives once per runtime (the tweens, the 2D physics).
// The runtime's frame hook holds the only strong reference, so the system goes
// with its runtime, and a later runtime made at the same address never finds a
// stale one.

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/runtime/runtime.hpp"

namespace platform {

template <class System>
class PerRuntimeSystem {
public:
    // The system that belongs to `runtime`; the first call for a runtime makes
    // it with `make(runtime)` (a std::shared_ptr<System>) and has the runtime
    // call `onFrame(system)` in `phase` of every frame from then on.
    template <class Make, class OnFrame>
    static System& For(Runtime& runtime, FramePhase phase, Make make, OnFrame onFrame) {
        auto& entries = Entries();
        std::erase_if(entries, [](const Entry& e) { return e.system.expired(); });
        for (const Entry& e : entries) {
            if (e.runtime == &runtime) {
                if (auto system = e.system.lock()) return *system;
            }
        }
        std::shared_ptr<System> system = make(runtime);
        runtime.AddFrameHook(phase, [system, onFrame] { onFrame(*system); });
        entries.push_back({&runtime, system});
        return *system;
    }

private:
    struct Entry {
        const Runtime* runtime;
        std::weak_ptr<System> system;
    };
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

}  // namespace platform
