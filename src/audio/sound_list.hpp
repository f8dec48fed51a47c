#pragma once
// One clip group: the name callers play it by, the mixer group its sounds
// go through, their volume and the clips one is drawn from per playback.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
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
    std::vector<std::string> scenes;  // that can play it; empty: every scene

    bool PlayableIn(std::string_view scene) const {
        return scenes.empty() || std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
    }
};

}  // namespace sv
