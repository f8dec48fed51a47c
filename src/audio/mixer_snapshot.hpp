#pragma once
// One authored mixer state: its name, the kind the game asks for it by, and
// the mixer's own snapshot.

#include <memory>
#include <string>

#include "audio/available_mixer_snapshots.hpp"
#include "platform/audio/audio_mixer_snapshot.hpp"

namespace sv {

struct MixerSnapshot {
    std::string name;
    AvailableMixerSnapshots snapshotType = AvailableMixerSnapshots::Normal;
    std::shared_ptr<const platform::AudioMixerSnapshot> audioMixerSnapshot;
};

}  // namespace sv
