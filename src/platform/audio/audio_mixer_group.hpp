#pragma once
// One group of the mixer ("Music", "SFX"): a volume that sources routed to it
// are multiplied by, along with the volumes of its parent groups. A volume
// can move to a new value over time (a snapshot transition); it is worked
// out from the clock whenever it is read, so nothing has to tick it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The time fades are measured against, in microseconds.
using AudioClock = std::function<std::int64_t()>;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, float volume, std::shared_ptr<const AudioMixerGroup> parent, AudioClock clock);

    const std::string& Name() const { return _name; }
    const AudioMixerGroup* Parent() const { return _parent.get(); }

    // The volume it was made with; snapshots that leave it out go back here.
    float AuthoredVolume() const { return _authored; }
    // Its own volume now, part-way along a fade if one runs.
    float Volume() const;
    // Its volume times its parents': what a source routed here is scaled by.
    float EffectiveVolume() const;

    void SetVolume(float volume);  // at once; ends a fade
    void FadeTo(float volume, double seconds);  // from the volume it has now

private:
    std::string _name;
    float _authored;
    std::shared_ptr<const AudioMixerGroup> _parent;
    AudioClock _clock;
    float _from;
    float _to;
    std::int64_t _fadeStart = 0;
    std::int64_t _fadeMicros = 0;
};

}  // namespace platform
