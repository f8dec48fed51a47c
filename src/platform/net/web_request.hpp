#pragma once
// A web request for a picture by address: file://, http:// or https://. The
// transfer runs on a worker thread (libcurl); the result or the error is
// handed over on the main thread, in a frame step, so callers never see a
// half-finished request.
//
// What comes back is checked before it is trusted: at most 5 MB, a PNG or a
// JPEG by its first bytes and of a sane size by its header, and only then
// decoded. A redirect may lead only to http or https (never to a local
// file). A request takes at most 10 seconds.
//
//   std::shared_ptr<WebRequest> photo = WebRequest::GetImage(url);
//   const WebRequest* pending = photo.get();  // the routine's frame owns the request
//   co_await WaitUntil([pending] { return pending->IsDone(); });
//   if (photo->GetResult() != WebRequest::Result::Success) log::Error(photo->Error());
//
// Capture only plain pointers or references in a lambda written inside a
// co_await: GCC 12 destroys such a temporary twice, so a shared owner
// captured there is released once too often.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/render/pixel_image.hpp"

namespace platform {

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,  // no answer, refused, timed out, no such file
        ProtocolError,    // the server answered with an error status
        DataError,        // an answer that is too big or not a picture
    };

    static constexpr std::size_t kMaxBytes = 5u * 1024u * 1024u;
    static constexpr long kTimeoutSeconds = 10;
    static constexpr int kMaxPictureSide = 4096;

    struct Options {
        std::size_t maxBytes = kMaxBytes;
        long timeoutSeconds = kTimeoutSeconds;
    };

    // Starts the request at once. Needs a running Runtime (its frame hands
    // the result over); without one it fails at once.
    static std::shared_ptr<WebRequest> GetImage(std::string url, Options options);
    static std::shared_ptr<WebRequest> GetImage(std::string url) { return GetImage(std::move(url), Options{}); }
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return _url; }
    // Main thread: set by the frame step that hands the result over.
    bool IsDone() const { return _result != Result::InProgress; }
    Result GetResult() const { return _result; }
    const std::string& Error() const { return _error; }  // empty on success
    long ResponseCode() const { return _responseCode; }   // HTTP status; 0 for files
    const PixelImage& Image() const { return _image; }

    // Called on the main thread when the request is done (at once if it already is).
    void OnDone(std::function<void(WebRequest&)> callback);
    // Gives up: the worker stops soon and the request ends with an error.
    void Abort();

    static const char* ResultName(Result result);

private:
    friend class WebRequestPump;
    struct Outcome;
    WebRequest(std::string url, Options options);
    void Start();
    void Work();                 // worker thread
    bool Deliver();              // main thread: true once handed over
    void Fail(Result result, std::string error);  // main thread

    std::string _url;
    Options _options;
    std::thread _worker;
    std::atomic<bool> _cancel{false};
    std::atomic<bool> _finished{false};  // the worker's outcome is ready
    std::unique_ptr<Outcome> _outcome;   // written by the worker before _finished

    Result _result = Result::InProgress;
    std::string _error;
    long _responseCode = 0;
    PixelImage _image;
    std::function<void(WebRequest&)> _onDone;
};

}  // namespace platform
