#include "platform/net/web_request_pump.hpp"

#include <algorithm>

#include "platform/app/runtime.hpp"
#include "platform/net/web_request.hpp"

namespace platform {
namespace {

// One pump per live runtime, held by the runtime's frame hook (as the tweens are).
struct PumpEntry {
    const Runtime* runtime;
    std::weak_ptr<WebRequestPump> pump;
};
std::vector<PumpEntry>& Pumps() {
    static std::vector<PumpEntry> pumps;
    return pumps;
}

}  // namespace

WebRequestPump& WebRequestPump::Current() {
    Runtime& runtime = Runtime::Current();
    auto& pumps = Pumps();
    std::erase_if(pumps, [](const PumpEntry& e) { return e.pump.expired(); });
    for (const PumpEntry& e : pumps) {
        if (e.runtime == &runtime) {
            if (auto pump = e.pump.lock()) return *pump;
        }
    }
    std::shared_ptr<WebRequestPump> pump(new WebRequestPump());
    runtime.AddFrameHook(FramePhase::BeforeUpdate, [pump] { pump->Pump(); });
    pumps.push_back({&runtime, pump});
    return *pump;
}

WebRequestPump::~WebRequestPump() {
    for (auto& r : _requests) r->Abort();
    _requests.clear();  // each request joins its worker as it goes
}

void WebRequestPump::Track(std::shared_ptr<WebRequest> request) { _requests.push_back(std::move(request)); }

void WebRequestPump::Pump() {
    // Delivery may start new requests (a callback asking again): walk a copy.
    auto inFlight = _requests;
    for (auto& r : inFlight) {
        if (r->Deliver()) std::erase(_requests, r);
    }
}

}  // namespace platform
