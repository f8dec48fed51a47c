#pragma once
// A component lives on a scene object and goes through the steps the game
// relies on: creation (Awake), enable, start (before its first frame, after
// every creation of that frame), per-frame update, disable and teardown.

#include <string>
#include <string_view>

#include "platform/scene/handle.hpp"
#include "platform/scene/routine.hpp"

namespace platform {

class SceneObject;
class World;
class Component;
namespace detail {
void NoteStop(const Component& owner);
}

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    const std::string& Name() const;
    HandleId Handle() const { return _handle; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in a live scene.
    bool IsActiveAndEnabled() const { return _enableCalled; }
    bool Started() const { return _started; }

    // The class name the game reads at run time (lifeline button classes).
    virtual std::string_view TypeName() const { return "Component"; }

    // Timed routines owned by this component. A routine starts eagerly and
    // stops with this component's deactivation or teardown.
    RoutineHandle StartRoutine(Routine routine);
    // A routine of decoration that runs on its own (a slideshow, a twinkle):
    // after its first wait it moves with the ambient clock, as do the tweens
    // it starts (see RoutineScheduler::SetAmbientFrameRate).
    RoutineHandle StartAmbientRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend detail::OwnerStamp detail::StampOf(const Component&);
    friend void detail::NoteStop(const Component&);

    void Refresh();   // applies awake/enable/disable after a state change
    void RunStart();
    void RunUpdate();
    void Teardown();  // disable (if enabled) and destroy step

    SceneObject* _object = nullptr;
    HandleId _handle;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _tornDown = false;
    bool _startQueued = false;
    mutable std::uint64_t _routineStops = 0;  // how often its routines were stopped
};

}  // namespace platform
