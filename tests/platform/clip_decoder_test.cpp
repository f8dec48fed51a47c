// The decoding worker with a stand-in decode that records what it was given:
// the order it decodes in (a clip asked to play jumps the queue), nothing
// while held, a clip needed at once decoded on the caller's thread, and a
// decode under way given up when the decoder goes.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "platform/audio/clip_decoder.hpp"

namespace {

using platform::ClipDecoder;
using namespace std::chrono_literals;

struct FakeSamples : platform::AudioClip::Samples {
    std::size_t Bytes() const override { return 1; }
};

class ClipDecoderTest : public ::testing::Test {
protected:
    ClipDecoder::DecodeFn Recording() {
        return [this](const std::filesystem::path& file, const std::atomic<bool>&, std::string& error) {
            std::lock_guard lock(_mutex);
            _order.push_back(file.string());
            _threads.push_back(std::this_thread::get_id());
            if (file == "broken") {
                error = "cannot decode";
                return ClipDecoder::Samples{};
            }
            return ClipDecoder::Samples{std::make_shared<FakeSamples>()};
        };
    }
    std::vector<ClipDecoder::Done> WaitForDone(ClipDecoder& decoder, std::size_t count) {
        std::vector<ClipDecoder::Done> all;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (all.size() < count && std::chrono::steady_clock::now() < deadline) {
            for (auto& d : decoder.TakeDone()) all.push_back(std::move(d));
            std::this_thread::sleep_for(1ms);
        }
        return all;
    }
    std::mutex _mutex;
    std::vector<std::string> _order;
    std::vector<std::thread::id> _threads;
};

TEST_F(ClipDecoderTest, DecodesInTheOrderAskedExceptThatAClipToPlayGoesFirst) {
    ClipDecoder decoder(Recording());
    decoder.Hold(true);
    for (const char* f : {"a", "b", "c", "broken"}) decoder.Queue(f, f);
    decoder.Queue("a", "a");       // asked twice, decoded once
    decoder.Prioritise("c", "c");  // moved to the front
    decoder.Prioritise("d", "d");  // not queued yet: goes in front of everything
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(decoder.Waiting(), 5u);
    {
        std::lock_guard lock(_mutex);
        EXPECT_TRUE(_order.empty()) << "nothing decodes while held";
    }
    decoder.Hold(false);
    const auto done = WaitForDone(decoder, 5);
    ASSERT_EQ(done.size(), 5u);
    EXPECT_EQ(_order, (std::vector<std::string>{"d", "c", "a", "b", "broken"}));
    EXPECT_NE(_threads.front(), std::this_thread::get_id());
    EXPECT_EQ(done.back().key, "broken");
    EXPECT_FALSE(done.back().samples);
    EXPECT_EQ(done.back().error, "cannot decode");
    EXPECT_EQ(decoder.Waiting(), 0u);
}

TEST_F(ClipDecoderTest, FinishDecodesAQueuedClipOnTheCallersThreadEvenWhileHeld) {
    ClipDecoder decoder(Recording());
    decoder.Hold(true);
    decoder.Queue("a", "a");
    decoder.Queue("b", "b");
    const auto done = decoder.Finish("b", "b");
    EXPECT_EQ(done.key, "b");
    EXPECT_TRUE(done.samples);
    ASSERT_EQ(_threads.size(), 1u);
    EXPECT_EQ(_threads.front(), std::this_thread::get_id());
    EXPECT_EQ(decoder.Waiting(), 1u) << "a still waits, b is no longer queued";
}

TEST_F(ClipDecoderTest, AForgottenClipIsNotDecodedOrItsDecodeIsThrownAway) {
    std::atomic<bool> letGo{false};
    std::atomic<bool> started{false};
    ClipDecoder decoder([&](const std::filesystem::path& file, const std::atomic<bool>&, std::string&) {
        if (file == "music") {
            started = true;
            while (!letGo) std::this_thread::sleep_for(1ms);
        }
        return ClipDecoder::Samples{std::make_shared<FakeSamples>()};
    });
    decoder.Hold(true);
    decoder.Queue("music", "music");
    decoder.Queue("cue", "cue");
    decoder.Queue("other", "other");
    decoder.Forget("other");  // still queued: dropped
    EXPECT_EQ(decoder.Waiting(), 2u);
    decoder.Hold(false);
    while (!started) std::this_thread::sleep_for(1ms);
    decoder.Forget("music");  // under way: its result goes nowhere
    letGo = true;
    auto done = WaitForDone(decoder, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].key, "cue");
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(decoder.TakeDone().empty());

    // Forgotten while under way, then wanted again: the decode counts.
    letGo = false;
    started = false;
    decoder.Queue("music", "music");
    while (!started) std::this_thread::sleep_for(1ms);
    decoder.Forget("music");
    decoder.Prioritise("music", "music");
    letGo = true;
    done = WaitForDone(decoder, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].key, "music");
}

TEST_F(ClipDecoderTest, GoingAwayCancelsTheDecodeUnderWay) {
    std::atomic<bool> started{false};
    std::atomic<bool> sawCancel{false};
    {
        ClipDecoder decoder([&](const std::filesystem::path&, const std::atomic<bool>& cancelled, std::string&) {
            started = true;
            while (!cancelled) std::this_thread::sleep_for(1ms);  // a decode that would never end
            sawCancel = true;
            return ClipDecoder::Samples{};
        });
        decoder.Queue("music", "music");
        decoder.Queue("more", "more");
        while (!started) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(sawCancel);  // without it the decoder would never finish going
}

}  // namespace
