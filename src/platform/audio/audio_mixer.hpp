#pragma once
// The mixer: a tree of groups with volumes and the snapshots it can move
// between over time.
//
//   AudioMixer mixer;
//   mixer.AddGroup("Master", 1.0f);
//   auto music = mixer.AddGroup("Music", 0.8f, "Master");
//   mixer.AddSnapshot(AudioMixerSnapshot("InDialog", {{"Music", 0.4f}}));
//   source.SetOutputAudioMixerGroup(music);
//   mixer.TransitionTo(*mixer.FindSnapshot("InDialog"), 0.5);

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_mixer_group.hpp"
#include "platform/audio/audio_mixer_snapshot.hpp"

namespace platform {

class AudioMixer {
public:
    // Without a clock, fades follow the running engine's frame time.
    explicit AudioMixer(AudioClock clock = {});

    // Throws std::invalid_argument for an empty or repeated name, an unknown
    // parent, or a volume outside 0..1.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, float volume, std::string_view parent = {});
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // Throws std::invalid_argument for a repeated name, a group it does not
    // know or a volume outside 0..1.
    std::shared_ptr<const AudioMixerSnapshot> AddSnapshot(AudioMixerSnapshot snapshot);
    std::shared_ptr<const AudioMixerSnapshot> FindSnapshot(std::string_view name) const;

    // Every group fades from where it is to the snapshot's volume (or its
    // authored one) over the given seconds; 0 switches at once.
    void TransitionTo(const AudioMixerSnapshot& snapshot, double seconds);

private:
    AudioClock _clock;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::vector<std::shared_ptr<const AudioMixerSnapshot>> _snapshots;
};

}  // namespace platform
