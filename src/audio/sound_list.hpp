#pragma once
// One clip group: the name callers play it by, the mixer group its sounds
// go through, their volume and the clips one is drawn from per playback.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"

namespace sv {

struct SoundList {
    std::string id;
    std::shared_ptr<const platform::AudioMixerGroup> mixer;
    bool playOnAwake = false;  // read only by a start-everything routine nothing runs
    float volume = 1.0f;       // 0..1, set on every source of the group
    std::vector<std::shared_ptr<const platform::AudioClip>> clips;
};

}  // namespace sv
