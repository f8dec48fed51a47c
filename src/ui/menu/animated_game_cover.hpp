#pragma once
// A collection cover with motion of its own: the motion is built when the
// cover is initialised, plays while the cover is centred (Enable) and holds
// where it stands when the cover leaves the centre (Disable) or its object is
// deactivated. The covers say only what their motion is (IAnimate); a
// slideshow routine of theirs is paused and picked up with the helpers below.

#include "platform/scene/routine.hpp"
#include "ui/menu/game_cover.hpp"
#include "ui/menu/i_animate.hpp"

namespace sv {

class AnimatedGameCover : public GameCover, public IAnimate {
public:
    void Init() override {
        GameCover::Init();
        InitAnimations();
    }
    void Enable() override {
        StartAnimations();
        GameCover::Enable();
    }
    void Disable() override {
        PauseAnimations();
        GameCover::Disable();
    }

protected:
    void OnDisable() override { PauseAnimations(); }

    // Goes on with `routine` where it was paused; a routine that is gone (its
    // object was deactivated, which ends it) or was never made is made again
    // by `play` and goes on from the cover's state as it stands.
    template <typename Play>
    void ResumeOrStartRoutine(platform::RoutineHandle& routine, Play&& play) {
        if (!platform::RoutineScheduler::HasCurrent()) return;
        platform::RoutineScheduler& scheduler = platform::RoutineScheduler::Current();
        if (scheduler.IsRunning(routine)) {
            scheduler.Resume(routine);
        } else {
            routine = StartRoutine(play());
        }
    }
    static void PauseRoutine(platform::RoutineHandle routine) {
        if (platform::RoutineScheduler::HasCurrent()) platform::RoutineScheduler::Current().Pause(routine);
    }
    // Running and not paused.
    static bool RoutinePlays(platform::RoutineHandle routine) {
        if (!platform::RoutineScheduler::HasCurrent()) return false;
        const platform::RoutineScheduler& scheduler = platform::RoutineScheduler::Current();
        return scheduler.IsRunning(routine) && !scheduler.IsPaused(routine);
    }
};

}  // namespace sv
