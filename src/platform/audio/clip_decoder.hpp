#pragma once
// Decodes sound files on a worker thread of its own, so the game's frames
// never wait for it. Files are decoded in the order asked, except that one
// asked to play goes first; what is done is taken by the main thread. While
// held (until the first frame has been shown) the worker starts nothing.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.hpp"

namespace platform {

class ClipDecoder {
public:
    using Samples = std::shared_ptr<const AudioClip::Samples>;
    // Runs on the worker (or on the caller of Finish); null with the reason
    // in `error` for a file that cannot be decoded. `cancelled` is set when
    // the decoder goes: a long decode may give up then.
    using DecodeFn =
        std::function<Samples(const std::filesystem::path& file, const std::atomic<bool>& cancelled, std::string& error)>;

    struct Done {
        std::string key;
        Samples samples;  // null: see error
        std::string error;
    };

    explicit ClipDecoder(DecodeFn decode);
    // Cancels the file being decoded and waits for it; the queue is dropped.
    ~ClipDecoder();
    ClipDecoder(const ClipDecoder&) = delete;
    ClipDecoder& operator=(const ClipDecoder&) = delete;

    // Queues a file (a key already queued or being decoded is left alone).
    void Queue(const std::string& key, const std::filesystem::path& file);
    // Queues it at the front, or moves it there.
    void Prioritise(const std::string& key, const std::filesystem::path& file);
    // Not wanted any more: dropped from the queue, and a decode of it under
    // way or finished is thrown away (unless it is asked for again).
    void Forget(const std::string& key);
    // What the worker has finished since the last call.
    std::vector<Done> TakeDone();
    // The decoded file now: taken from the queue and decoded on the calling
    // thread, or waited for when the worker already has it. A result the
    // worker finished earlier is taken too.
    Done Finish(const std::string& key, const std::filesystem::path& file);

    void Hold(bool held);
    // Files queued or being decoded.
    std::size_t Waiting() const;

private:
    struct Job {
        std::string key;
        std::filesystem::path file;
    };
    void Run();
    bool KnownLocked(const std::string& key) const;

    DecodeFn _decode;
    mutable std::mutex _mutex;
    std::condition_variable _wake;      // the worker: a job, a release, the end
    std::condition_variable _finished;  // Finish: the worker is done with a job
    std::deque<Job> _queue;
    std::string _current;  // the key the worker decodes now ("" none)
    std::vector<Done> _done;
    std::string _discard;  // the key being decoded that nobody wants now
    bool _held = false;
    bool _stop = false;
    std::atomic<bool> _cancel{false};
    const std::atomic<bool> _never{false};
    std::thread _worker;
};

}  // namespace platform
