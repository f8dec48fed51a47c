#include "platform/scene/routine.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log/log.hpp"
#include "platform/scene/component.hpp"

namespace platform {
namespace detail {
void NoteStop(const Component& owner);
}
namespace {
RoutineScheduler* g_current = nullptr;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

struct RoutineScheduler::Record {
    std::uint64_t id = 0;
    Routine::Handle handle;
    WeakRef<Component> owner;
    std::string ownerName;
    bool stopped = false;
    bool paused = false;
    bool running = false;  // inside resume right now
    bool finished = false;
    bool ambient = false;
    std::uint64_t adoptedOnFrame = 0;
};

RoutineScheduler::RoutineScheduler() : _previous(g_current) { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : _records) {
        if (r->handle) r->handle.destroy();
    }
    if (g_current == this) g_current = _previous;
}

RoutineScheduler& RoutineScheduler::Current() { return *g_current; }
bool RoutineScheduler::HasCurrent() { return g_current != nullptr; }

RoutineHandle RoutineScheduler::Adopt(Routine routine, WeakRef<Component> owner, std::string ownerName) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto record = std::make_unique<Record>();
    record->id = _nextId++;
    record->handle = h;
    record->owner = owner;
    record->ownerName = std::move(ownerName);
    record->adoptedOnFrame = _frame;
    Record& r = *record;
    _records.push_back(std::move(record));
    const detail::OwnerStamp& stamp = h.promise().stamp;
    const Component* ownerNow = owner.Get();
    const bool stoppedWhileStarting =
        stamp.owner.index != 0 && ownerNow && detail::StampOf(*ownerNow).stops != stamp.stops;
    if (h.done() || stoppedWhileStarting) {
        r.stopped = stoppedWhileStarting;
        Finish(r);  // ran to its end before its first wait, failed, or was stopped meanwhile
    }
    return RoutineHandle{r.id};
}

RoutineScheduler::Record* RoutineScheduler::Find(std::uint64_t id) const {
    for (const auto& r : _records) {
        if (r->id == id) return r.get();
    }
    return nullptr;
}

void RoutineScheduler::Finish(Record& r) {
    if (r.finished) return;
    r.finished = true;
    if (r.handle) {
        if (r.handle.done() && r.handle.promise().error) {
            log::Error("Exception in a routine of '" + r.ownerName + "': " + Describe(r.handle.promise().error));
        }
        r.handle.destroy();
        r.handle = {};
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Record* r = Find(handle.id);
    if (!r || r->finished) return;
    r->stopped = true;
    if (!r->running) Finish(*r);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    detail::NoteStop(owner);
    HandleId ownerId = owner.Handle();
    for (auto& r : _records) {
        if (!r->finished && r->owner.Id() == ownerId) {
            r->stopped = true;
            if (!r->running) Finish(*r);
        }
    }
}

void RoutineScheduler::Pause(RoutineHandle handle) {
    if (Record* r = Find(handle.id); r && !r->finished) r->paused = true;
}

void RoutineScheduler::Resume(RoutineHandle handle) {
    Record* r = Find(handle.id);
    if (!r || r->finished || !r->paused) return;
    r->paused = false;
    if (r->running) return;  // cannot re-enter a running routine; its wait is complete anyway
    r->handle.promise().wait = PendingWait{};
    ResumeRecord(*r);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Record* r = Find(handle.id);
    return r && !r->finished && !r->stopped;
}

bool RoutineScheduler::IsPaused(RoutineHandle handle) const {
    const Record* r = Find(handle.id);
    return r && !r->finished && r->paused;
}

void RoutineScheduler::ResumeRecord(Record& r) {
    const std::uint64_t id = r.id;
    r.running = true;
    const bool ambient = r.ambient;
    if (ambient) ++_ambientDepth;
    r.handle.resume();
    if (ambient) --_ambientDepth;
    // The record vector may have grown during the resume; find it again.
    Record* again = Find(id);
    if (!again) return;
    again->running = false;
    if (again->stopped || again->handle.done()) Finish(*again);
}

void RoutineScheduler::SetAmbientFrameRate(int fps) {
    _ambientFps = std::max(0, fps);
    _ambientFrame = 0;
    _ambientNow = _now;
    _ambientStepped = true;
}

void RoutineScheduler::MoveAmbientClock() {
    if (_ambientFps == 0) {
        _ambientNow = _now;
        _ambientStepped = true;
        return;
    }
    if (_frame == _ambientFrame) return;  // moved on this frame already
    _ambientFrame = _frame;
    const std::int64_t step = 1'000'000 / _ambientFps;
    const std::int64_t held = _now - ((_now % step) + step) % step;
    _ambientStepped = held != _ambientNow;
    _ambientNow = held;
}

void RoutineScheduler::SetAmbient(RoutineHandle handle, bool ambient) {
    if (Record* r = Find(handle.id)) r->ambient = ambient;
}

void RoutineScheduler::Step(std::int64_t nowMicros, std::uint64_t frame) {
    _now = nowMicros;
    _frame = frame;
    MoveAmbientClock();
    ++_stepDepth;
    const std::size_t count = _records.size();
    for (std::size_t i = 0; i < count && i < _records.size(); ++i) {
        Record& r = *_records[i];
        if (r.finished || r.running) continue;
        if (r.stopped || !r.owner.Alive()) {
            Finish(r);
            continue;
        }
        if (r.paused || (r.ambient && !_ambientStepped)) continue;
        const PendingWait& w = r.handle.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::None: ready = true; break;
            case WaitKind::Seconds: ready = frame > w.setOnFrame && nowMicros >= w.dueMicros; break;
            case WaitKind::NextFrame: ready = frame > w.setOnFrame; break;
            case WaitKind::Until: ready = frame > w.setOnFrame && (!w.predicate || w.predicate()); break;
        }
        if (ready) ResumeRecord(*_records[i]);
    }
    --_stepDepth;
    if (_stepDepth == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(_records, [](const std::unique_ptr<Record>& r) { return r->finished; });
}

std::int64_t RoutineScheduler::NextDueMicros(std::int64_t frameMicros) const {
    std::int64_t best = -1;
    for (const auto& r : _records) {
        if (r->finished || r->paused || r->stopped || !r->handle) continue;
        const PendingWait& w = r->handle.promise().wait;
        std::int64_t due = w.kind == WaitKind::Seconds ? std::max(w.dueMicros, _now + frameMicros)
                                                       : _now + frameMicros;
        if (best < 0 || due < best) best = due;
    }
    return best;
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(_records.begin(), _records.end(),
                                                  [](const auto& r) { return !r->finished; }));
}

void WaitSecondsAwaiter::await_suspend(Routine::Handle h) const {
    auto& s = RoutineScheduler::Current();
    auto& w = h.promise().wait;
    w.kind = WaitKind::Seconds;
    w.dueMicros = s.Now() + static_cast<std::int64_t>(std::llround(seconds * 1'000'000.0));
    w.setOnFrame = s.Frame();
    w.predicate = nullptr;
}

void NextFrameAwaiter::await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = WaitKind::NextFrame;
    w.setOnFrame = RoutineScheduler::Current().Frame();
    w.predicate = nullptr;
}

void WaitUntilAwaiter::await_suspend(Routine::Handle h) {
    auto& w = h.promise().wait;
    w.kind = WaitKind::Until;
    w.setOnFrame = RoutineScheduler::Current().Frame();
    w.predicate = std::move(predicate);
}

}  // namespace platform
