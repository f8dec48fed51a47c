#pragma once
// Runs every tween of one runtime: one frame hook moves each playing tween by
// the game clock's frame time (whole microseconds, so on the virtual clock a
// 0.8 s tween ends on exactly the frame at 0.8 s) and drops the killed ones.
// Made on first use; it lives as long as the runtime's frame hooks do.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/tween_core.hpp"

namespace platform {

class Runtime;
class SceneObject;

class TweenSystem {
public:
    // The current runtime's system, made (and hooked in) on first use.
    static TweenSystem& Current();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Takes a new root tween; it is first moved in the next pass of the hook
    // (by zero time if that pass is in the same frame).
    void Adopt(std::shared_ptr<detail::TweenCore> tween);

    // One pass: every playing root tween advances to the given frame time,
    // an ambient one to the ambient clock's time.
    void Tick(std::int64_t nowMicros, std::int64_t ambientNowMicros);
    void Tick(std::int64_t nowMicros) { Tick(nowMicros, nowMicros); }

    // Root tweens alive (a sequence counts once, with the tweens in it).
    std::size_t Count() const;
    // Kills every tween (completing them first when asked).
    void KillAll(bool complete = false);
    // Kills the root tweens that move this object or are linked to it.
    int KillTweensOf(const SceneObject& object, bool complete = false);

private:
    explicit TweenSystem(Runtime& runtime);
    void Compact();

    Runtime* _runtime;  // non-owning: the runtime's frame hook owns this system
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    bool _ticking = false;
};

}  // namespace platform
