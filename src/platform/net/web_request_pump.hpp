#pragma once
// Hands finished web requests over on the main thread: a frame step of the
// runtime looks at the requests in flight and delivers the finished ones.
// When the runtime goes, the requests still in flight are aborted and their
// workers joined.

#include <memory>
#include <vector>

namespace platform {

class Runtime;
class WebRequest;

class WebRequestPump {
public:
    static WebRequestPump& Current();
    ~WebRequestPump();
    WebRequestPump(const WebRequestPump&) = delete;
    WebRequestPump& operator=(const WebRequestPump&) = delete;

    void Track(std::shared_ptr<WebRequest> request);
    void Pump();  // the frame step
    std::size_t InFlight() const { return _requests.size(); }

private:
    WebRequestPump() = default;
    std::vector<std::shared_ptr<WebRequest>> _requests;
};

}  // namespace platform
