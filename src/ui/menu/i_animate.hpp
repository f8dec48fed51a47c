#pragma once
// What an animated collection cover can be asked to do with its motion.

namespace sv {

class IAnimate {
public:
    virtual ~IAnimate() = default;
    // Builds the motion (tweens, routine) once.
    virtual void InitAnimations() = 0;
    // Plays it (again, from where it stands).
    virtual void StartAnimations() = 0;
    // Holds it where it is.
    virtual void PauseAnimations() = 0;
    // Ends it: the tweens jump to their ends, the routine stops.
    virtual void StopAnimations() = 0;
    // The tweens from their beginning, the routine from where it stands.
    virtual void RestartAnimations() = 0;

protected:
    IAnimate() = default;
    IAnimate(const IAnimate&) = default;
    IAnimate& operator=(const IAnimate&) = default;
};

}  // namespace sv
