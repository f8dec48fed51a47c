#include "platform/net/web_request.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>
#include <vector>

#include "platform/runtime/runtime.hpp"
#include "platform/log/log.hpp"
#include "platform/net/curl_library.hpp"
#include "platform/net/picture_check.hpp"
#include "platform/net/web_request_pump.hpp"
#include "platform/scene/world.hpp"

namespace platform {

// What the worker found; read by the main thread once _finished is set.
struct WebRequest::Outcome {
    Result result = Result::InProgress;
    std::string error;
    long responseCode = 0;
    PixelImage image;
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    });
}

struct Transfer {
    std::vector<std::uint8_t> bytes;
    std::size_t limit = 0;
    bool tooBig = false;
    const std::atomic<bool>* cancel = nullptr;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->bytes.size() + n > t->limit) {
        t->tooBig = true;
        return 0;  // stops the transfer
    }
    t->bytes.insert(t->bytes.end(), data, data + n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

std::string Megabytes(std::size_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

}  // namespace

const char* WebRequest::ResultName(Result r) {
    switch (r) {
        case Result::InProgress: return "in progress";
        case Result::Success: return "success";
        case Result::ConnectionError: return "connection error";
        case Result::ProtocolError: return "protocol error";
        case Result::DataError: return "data error";
    }
    return "?";
}

WebRequest::WebRequest(std::string url, Options options) : _url(std::move(url)), _options(options) {}

WebRequest::~WebRequest() {
    _cancel = true;
    if (_worker.joinable()) _worker.join();
}

std::shared_ptr<WebRequest> WebRequest::GetImage(std::string url, Options options) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), options));
    if (!Runtime::HasCurrent()) {
        request->Fail(Result::ConnectionError, "no engine is running to take the answer");
        return request;
    }
    const std::string& u = request->_url;
    const bool known = u.rfind("file://", 0) == 0 || u.rfind("http://", 0) == 0 || u.rfind("https://", 0) == 0;
    if (!known) {
        request->Fail(Result::ConnectionError, "only file://, http:// and https:// addresses are fetched: '" + u + "'");
        return request;
    }
    GlobalInit();
    WebRequestPump::Current().Track(request);
    request->Start();
    return request;
}

void WebRequest::Start() {
    _worker = std::thread([this] { Work(); });
}

void WebRequest::Work() {
    auto outcome = std::make_unique<Outcome>();
    Transfer transfer;
    transfer.limit = _options.maxBytes;
    transfer.cancel = &_cancel;

    // The transfer library is loaded here, on the request's own thread, by
    // the first request of the run.
    std::string loadError;
    const CurlLibrary* lib = CurlLibrary::Load(loadError);
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (!curl) {
        outcome->result = Result::ConnectionError;
        outcome->error = lib ? "the transfer library could not start" : loadError;
    } else {
        char errorText[CURL_ERROR_SIZE] = {};
        lib->easy_setopt(curl, CURLOPT_URL, _url.c_str());
        lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "file,http,https");
        // A server may send us on to another address, never to a local file.
        lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        lib->easy_setopt(curl, CURLOPT_TIMEOUT, _options.timeoutSeconds);
        lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, _options.timeoutSeconds);
        lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: we are not the main thread
        lib->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_options.maxBytes));
        lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
        lib->easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        lib->easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        lib->easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        lib->easy_setopt(curl, CURLOPT_USERAGENT, ("sorvel-vantor/" + Runtime::Version()).c_str());
        const CURLcode code = lib->easy_perform(curl);
        lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &outcome->responseCode);
        lib->easy_cleanup(curl);

        if (transfer.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
            outcome->result = Result::DataError;
            outcome->error = "the picture is larger than " + Megabytes(_options.maxBytes);
        } else if (_cancel) {
            outcome->result = Result::ConnectionError;
            outcome->error = "the request was aborted";
        } else if (code != CURLE_OK) {
            outcome->result = Result::ConnectionError;
            outcome->error = errorText[0] ? std::string(errorText) : std::string(lib->easy_strerror(code));
            if (code == CURLE_OPERATION_TIMEDOUT) {
                outcome->error = "no answer within " + std::to_string(_options.timeoutSeconds) + " s";
            }
        } else if (outcome->responseCode >= 400) {
            outcome->result = Result::ProtocolError;
            outcome->error = "HTTP " + std::to_string(outcome->responseCode);
        } else {
            // Checked before it is decoded.
            const auto header = PictureCheck::Read(transfer.bytes.data(), transfer.bytes.size());
            if (!header) {
                outcome->result = Result::DataError;
                outcome->error = "the answer is not a PNG or JPEG picture";
            } else if (header->width > kMaxPictureSide || header->height > kMaxPictureSide) {
                outcome->result = Result::DataError;
                outcome->error = "the picture is too large (" + std::to_string(header->width) + "×" +
                                 std::to_string(header->height) + ")";
            } else {
                SDL_RWops* rw = SDL_RWFromConstMem(transfer.bytes.data(), static_cast<int>(transfer.bytes.size()));
                SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
                SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
                if (decoded) SDL_FreeSurface(decoded);
                if (!rgba) {
                    outcome->result = Result::DataError;
                    outcome->error = std::string("the picture does not decode: ") + IMG_GetError();
                } else {
                    PixelImage img(rgba->w, rgba->h);
                    SDL_LockSurface(rgba);
                    for (int y = 0; y < rgba->h; ++y) {
                        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
                        std::copy(row, row + rgba->w * 4, img.rgba.begin() + static_cast<std::ptrdiff_t>(img.Offset(0, y)));
                    }
                    SDL_UnlockSurface(rgba);
                    SDL_FreeSurface(rgba);
                    outcome->result = Result::Success;
                    outcome->image = std::move(img);
                }
            }
        }
    }
    // SDL keeps an error text per thread; this thread is not SDL's own, so it
    // frees its share itself.
    SDL_TLSCleanup();
    _outcome = std::move(outcome);
    _finished.store(true, std::memory_order_release);
}

void WebRequest::Fail(Result result, std::string error) {
    _result = result;
    _error = std::move(error);
    log::Warning("Web request '" + _url + "': " + _error);
}

bool WebRequest::Deliver() {
    if (IsDone()) return true;
    if (!_finished.load(std::memory_order_acquire)) return false;
    if (_worker.joinable()) _worker.join();
    Outcome& o = *_outcome;
    _responseCode = o.responseCode;
    if (o.result == Result::Success) {
        _image = std::move(o.image);
        _result = Result::Success;
    } else {
        Fail(o.result, std::move(o.error));
    }
    _outcome.reset();
    if (_onDone) {
        auto callback = std::move(_onDone);
        World::Guarded("web request", _url, [&] { callback(*this); });
    }
    return true;
}

void WebRequest::OnDone(std::function<void(WebRequest&)> callback) {
    if (IsDone()) {
        if (callback) World::Guarded("web request", _url, [&] { callback(*this); });
        return;
    }
    _onDone = std::move(callback);
}

void WebRequest::Abort() { _cancel = true; }

}  // namespace platform
