// Web requests for a picture: a good PNG by file://, everything that must be
// refused (too big, not a picture, a header claiming a huge picture, a cut
// short file, a missing file, an unknown scheme), delivery on the main thread
// in a frame step, and against a small server on the loopback: an HTTP
// error, a redirect to a local file, and a server that never answers.

#include "platform/net/web_request.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/fx/pixel_picture.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "support/test_runtime.hpp"

namespace {

using platform::WebRequest;
using Result = WebRequest::Result;

std::string FileUrl(const std::filesystem::path& p) { return "file://" + std::filesystem::absolute(p).string(); }
std::filesystem::path Fixture(const char* name) { return std::filesystem::path(SV_FIXTURES_DIR) / "images" / name; }

// A one-connection-at-a-time HTTP server on 127.0.0.1 that answers every
// request with the same text (or, with an empty answer, never answers).
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer) : _answer(std::move(answer)) {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        const int yes = 1;
        ::setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(_socket, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(_socket, 4) != 0) return;
        socklen_t len = sizeof addr;
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&addr), &len);
        _port = ntohs(addr.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        _stop = true;
        ::shutdown(_socket, SHUT_RDWR);
        ::close(_socket);
        if (_thread.joinable()) _thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    bool Ready() const { return _port != 0; }

private:
    void Serve() {
        while (!_stop) {
            const int client = ::accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            char buffer[2048];
            (void)::recv(client, buffer, sizeof buffer, 0);
            if (_answer.empty()) {
                // Says nothing until the client gives up (or the test ends).
                while (!_stop && ::recv(client, buffer, sizeof buffer, 0) > 0) {
                }
            } else {
                (void)::send(client, _answer.data(), _answer.size(), MSG_NOSIGNAL);
            }
            ::close(client);
        }
    }

    std::string _answer;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

struct WebRequestTest : ::testing::Test {
    testing_support::TestRuntime rt;

    // Runs frames (in real time: the worker is a real thread) until the request is done.
    bool WaitDone(const std::shared_ptr<WebRequest>& request, double seconds = 8.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
            rt.RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return request->IsDone();
    }
};

TEST_F(WebRequestTest, AGoodPictureArrivesOnTheMainThreadInAFrameStep) {
    auto request = WebRequest::GetImage(FileUrl(Fixture("gold_navy_8x6.png")));
    EXPECT_FALSE(request->IsDone()) << "never before a frame hands it over";
    std::thread::id calledOn;
    int calls = 0;
    request->OnDone([&](WebRequest&) {
        calledOn = std::this_thread::get_id();
        ++calls;
    });
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->GetResult(), Result::Success) << request->Error();
    EXPECT_TRUE(request->Error().empty());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, std::this_thread::get_id());

    const platform::PixelImage& img = request->Image();
    ASSERT_EQ(img.width, 8);
    ASSERT_EQ(img.height, 6);
    EXPECT_EQ(img.At(0, 0), (platform::Color{232, 185, 72, 255}));
    EXPECT_EQ(img.At(7, 0), (platform::Color{10, 21, 48, 255}));
    EXPECT_EQ(img.At(0, 5).a, 128);

    // Asking for the callback once it is done calls it at once.
    int late = 0;
    request->OnDone([&](WebRequest&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(WebRequestTest, ADownloadedPictureShowsInAPixelPictureKeepingItsShape) {
    auto request = WebRequest::GetImage(FileUrl(Fixture("gold_navy_8x6.png")));
    platform::SceneObject& photo = rt.World().CreateObject("UserImage");
    auto& picture = photo.AddComponent<platform::PixelPicture>();
    picture.preserveAspect = true;
    platform::WeakRef<platform::PixelPicture> ref(picture);
    request->OnDone([ref](WebRequest& r) {
        if (platform::PixelPicture* p = ref.Get(); p && r.GetResult() == Result::Success) p->SetImage(r.Image());
    });
    ASSERT_TRUE(WaitDone(request));
    ASSERT_EQ(picture.GetImage().width, 8);
    // An 8×6 picture in a square keeps its 4:3 shape, centred.
    const platform::Rect fitted = picture.Fitted({-50, -50, 100, 100});
    EXPECT_FLOAT_EQ(fitted.width, 100.0f);
    EXPECT_FLOAT_EQ(fitted.height, 75.0f);
    EXPECT_FLOAT_EQ(fitted.y, -37.5f);
}

TEST_F(WebRequestTest, WhatIsNotASanePictureIsRefusedWithTheReason) {
    testing_support::TempDir dir;
    // Just over 5 MB, and starting like a PNG: the size alone refuses it.
    const auto big = dir.Path() / "big.png";
    {
        std::ofstream out(big, std::ios::binary);
        std::string bytes(WebRequest::kMaxBytes + 1, '\0');
        bytes.replace(0, 8, "\x89PNG\r\n\x1a\n");
        out << bytes;
    }
    struct Case {
        const char* name;
        std::string url;
        Result result;
        const char* reason;
    };
    const Case cases[] = {
        {"over 5 MB", FileUrl(big), Result::DataError, "larger than 5 MB"},
        {"not a picture", FileUrl(Fixture("not_a_picture.png")), Result::DataError, "not a PNG or JPEG"},
        {"a header claiming 60000 pixels", FileUrl(Fixture("claims_60000px.png")), Result::DataError, "too large"},
        {"cut short", FileUrl(Fixture("cut_short.png")), Result::DataError, "does not decode"},
        {"missing", FileUrl(dir.Path() / "nothing-here.png"), Result::ConnectionError, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::log::ScopedLogCapture capture;
        auto request = WebRequest::GetImage(c.url);
        ASSERT_TRUE(WaitDone(request));
        EXPECT_EQ(request->GetResult(), c.result) << WebRequest::ResultName(request->GetResult()) << ": " << request->Error();
        EXPECT_NE(request->Error().find(c.reason), std::string::npos) << request->Error();
        EXPECT_FALSE(request->Error().empty());
        EXPECT_TRUE(request->Image().Empty()) << "nothing half-made is handed out";
        EXPECT_EQ(capture.Count(platform::log::Level::Warning), 1) << "one log line names the refusal";
    }
}

TEST_F(WebRequestTest, AnAddressOfAnotherKindFailsAtOnce) {
    platform::log::ScopedLogCapture capture;
    for (const char* url : {"ftp://example.org/a.png", "/home/player/a.png", ""}) {
        auto request = WebRequest::GetImage(url);
        EXPECT_TRUE(request->IsDone()) << url;
        EXPECT_EQ(request->GetResult(), Result::ConnectionError) << url;
    }
}

TEST_F(WebRequestTest, AnHttpErrorIsAProtocolError) {
    LoopbackServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
    ASSERT_TRUE(server.Ready());
    platform::log::ScopedLogCapture capture;
    auto request = WebRequest::GetImage(server.Url("/photo.png"));
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->GetResult(), Result::ProtocolError);
    EXPECT_EQ(request->ResponseCode(), 404);
    EXPECT_EQ(request->Error(), "HTTP 404");
}

TEST_F(WebRequestTest, ARedirectToALocalFileIsNotFollowed) {
    const std::string answer = "HTTP/1.1 302 Found\r\nLocation: " + FileUrl(Fixture("gold_navy_8x6.png")) +
                               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    LoopbackServer server(answer);
    ASSERT_TRUE(server.Ready());
    platform::log::ScopedLogCapture capture;
    auto request = WebRequest::GetImage(server.Url("/photo.png"));
    ASSERT_TRUE(WaitDone(request));
    EXPECT_NE(request->GetResult(), Result::Success);
    EXPECT_TRUE(request->Image().Empty());
}

TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOut) {
    LoopbackServer server("");  // takes the request and says nothing
    ASSERT_TRUE(server.Ready());
    platform::log::ScopedLogCapture capture;
    WebRequest::Options options;
    options.timeoutSeconds = 1;  // the game's 10 s, shortened for the test
    const auto start = std::chrono::steady_clock::now();
    auto request = WebRequest::GetImage(server.Url("/photo.png"), options);
    ASSERT_TRUE(WaitDone(request, 6.0));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_EQ(request->Error(), "no answer within 1 s");
    EXPECT_GE(took, 0.9);
    EXPECT_LT(took, 4.0);
}

TEST_F(WebRequestTest, AnAbortedRequestEndsWithAnError) {
    LoopbackServer server("");
    ASSERT_TRUE(server.Ready());
    platform::log::ScopedLogCapture capture;
    auto request = WebRequest::GetImage(server.Url("/photo.png"));
    rt.RunFrames(2);
    request->Abort();
    ASSERT_TRUE(WaitDone(request, 3.0));
    EXPECT_EQ(request->GetResult(), Result::ConnectionError);
    EXPECT_EQ(request->Error(), "the request was aborted");
}

}  // namespace
