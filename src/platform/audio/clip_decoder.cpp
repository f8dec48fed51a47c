#include "platform/audio/clip_decoder.hpp"

#include <algorithm>
#include <utility>

namespace platform {

ClipDecoder::ClipDecoder(DecodeFn decode) : _decode(std::move(decode)), _worker([this] { Run(); }) {}

ClipDecoder::~ClipDecoder() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
        _queue.clear();
    }
    _cancel = true;
    _wake.notify_all();
    _worker.join();
}

bool ClipDecoder::KnownLocked(const std::string& key) const {
    if (_current == key) return true;
    if (std::any_of(_done.begin(), _done.end(), [&key](const Done& d) { return d.key == key; })) return true;
    return std::any_of(_queue.begin(), _queue.end(), [&key](const Job& j) { return j.key == key; });
}

void ClipDecoder::Forget(const std::string& key) {
    std::lock_guard lock(_mutex);
    std::erase_if(_queue, [&key](const Job& j) { return j.key == key; });
    std::erase_if(_done, [&key](const Done& d) { return d.key == key; });
    if (_current == key) _discard = key;
}

void ClipDecoder::Queue(const std::string& key, const std::filesystem::path& file) {
    {
        std::lock_guard lock(_mutex);
        if (_discard == key) {
            _discard.clear();  // wanted again: the decode under way counts
            return;
        }
        if (KnownLocked(key)) return;
        _queue.push_back(Job{key, file});
    }
    _wake.notify_all();
}

void ClipDecoder::Prioritise(const std::string& key, const std::filesystem::path& file) {
    {
        std::lock_guard lock(_mutex);
        if (_discard == key) _discard.clear();
        auto found = std::find_if(_queue.begin(), _queue.end(), [&key](const Job& j) { return j.key == key; });
        if (found != _queue.end()) {
            Job job = std::move(*found);
            _queue.erase(found);
            _queue.push_front(std::move(job));
        } else if (!KnownLocked(key)) {
            _queue.push_front(Job{key, file});
        }
    }
    _wake.notify_all();
}

std::vector<ClipDecoder::Done> ClipDecoder::TakeDone() {
    std::lock_guard lock(_mutex);
    return std::exchange(_done, {});
}

ClipDecoder::Done ClipDecoder::Finish(const std::string& key, const std::filesystem::path& file) {
    {
        std::unique_lock lock(_mutex);
        std::erase_if(_queue, [&key](const Job& j) { return j.key == key; });
        if (_discard == key) _discard.clear();
        _finished.wait(lock, [&] { return _current != key; });
        auto found = std::find_if(_done.begin(), _done.end(), [&key](const Done& d) { return d.key == key; });
        if (found != _done.end()) {
            Done done = std::move(*found);
            _done.erase(found);
            return done;
        }
    }
    Done done{key, nullptr, {}};
    done.samples = _decode(file, _never, done.error);
    return done;
}

void ClipDecoder::Hold(bool held) {
    {
        std::lock_guard lock(_mutex);
        _held = held;
    }
    _wake.notify_all();
}

std::size_t ClipDecoder::Waiting() const {
    std::lock_guard lock(_mutex);
    return _queue.size() + (_current.empty() ? 0 : 1);
}

void ClipDecoder::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stop || (!_held && !_queue.empty()); });
        if (_stop) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _current = job.key;
        lock.unlock();
        Done done{job.key, nullptr, {}};
        done.samples = _decode(job.file, _cancel, done.error);
        lock.lock();
        if (_discard == job.key) {
            _discard.clear();
        } else {
            _done.push_back(std::move(done));
        }
        _current.clear();
        _finished.notify_all();
    }
}

}  // namespace platform
