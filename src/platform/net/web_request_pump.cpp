#include "platform/net/web_request_pump.hpp"

#include "platform/runtime/per_runtime_system.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/net/web_request.hpp"

namespace platform {
// One pump per live runtime, held by the runtime's frame hook (as the tweens are).
WebRequestPump& WebRequestPump::Current() {
    return PerRuntimeSystem<WebRequestPump>::For(
        Runtime::Current(), FramePhase::BeforeUpdate,
        [](Runtime&) { return std::shared_ptr<WebRequestPump>(new WebRequestPump()); },
        [](WebRequestPump& pump) { pump.Pump(); });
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
