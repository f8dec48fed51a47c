#include "platform/scene/component.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace platform {

namespace detail {
OwnerStamp StampOf(const Component& owner) { return OwnerStamp{owner._handle, owner._routineStops}; }
void NoteStop(const Component& owner) { ++owner._routineStops; }
}  // namespace detail

Component::Component() : _handle(handles::Allocate(this)) {}

Component::~Component() {
    if (RoutineScheduler::HasCurrent()) RoutineScheduler::Current().StopAllOf(*this);
    handles::Release(_handle);
}

const std::string& Component::Name() const { return _object->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (_tornDown || !_object) return;
    World* world = _object->OwnerWorld();
    const bool live = world && !world->Building() && _object->ActiveInHierarchy();
    if (live && !_awoken) {
        _awoken = true;
        World::Guarded("Awake", Name(), [this] { Awake(); });
        if (_tornDown) return;
    }
    const bool shouldEnable = live && _enabled && !_object->PendingDestroy();
    if (shouldEnable && !_enableCalled) {
        _enableCalled = true;
        World::Guarded("OnEnable", Name(), [this] { OnEnable(); });
        if (!_started && !_startQueued && _enableCalled) {
            _startQueued = true;
            _object->OwnerWorld()->QueueStart(*this);
        }
    } else if (!shouldEnable && _enableCalled) {
        _enableCalled = false;
        World::Guarded("OnDisable", Name(), [this] { OnDisable(); });
    }
    // Routines stop when their owner's object is deactivated.
    if (!live && RoutineScheduler::HasCurrent()) RoutineScheduler::Current().StopAllOf(*this);
}

void Component::RunStart() {
    _startQueued = false;
    if (_started || !_enableCalled || _tornDown) return;
    _started = true;
    World::Guarded("Start", Name(), [this] { Start(); });
}

void Component::RunUpdate() {
    if (!_enableCalled || _tornDown) return;
    World::Guarded("Update", Name(), [this] { Update(); });
}

void Component::Teardown() {
    if (_tornDown) return;
    if (_enableCalled) {
        _enableCalled = false;
        World::Guarded("OnDisable", Name(), [this] { OnDisable(); });
    }
    if (RoutineScheduler::HasCurrent()) RoutineScheduler::Current().StopAllOf(*this);
    _tornDown = true;
    if (_awoken) World::Guarded("OnDestroy", Name(), [this] { OnDestroy(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!RoutineScheduler::HasCurrent()) return {};
    if (_tornDown || (_object && _object->OwnerWorld() && !_object->ActiveInHierarchy())) {
        return {};  // an inactive owner cannot run routines (the frame is dropped)
    }
    return RoutineScheduler::Current().Adopt(std::move(routine), WeakRef<Component>(this),
                                             _object ? _object->Name() : std::string("?"));
}

RoutineHandle Component::StartAmbientRoutine(Routine routine) {
    const RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle) RoutineScheduler::Current().SetAmbient(handle, true);
    return handle;
}

void Component::StopRoutine(RoutineHandle handle) {
    if (RoutineScheduler::HasCurrent()) RoutineScheduler::Current().Stop(handle);
}

void Component::StopAllRoutines() {
    if (RoutineScheduler::HasCurrent()) RoutineScheduler::Current().StopAllOf(*this);
}

}  // namespace platform
