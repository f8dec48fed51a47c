#pragma once
// The sound record (records/sounds.json) as read and checked: the mixer
// groups, the mixer snapshots and the clip groups, by name. A broken record
// throws ContentError naming the file, the entry and the rule it breaks.
//
//   {"mixerGroups": [{"name": "Master", "volume": 1.0},
//                    {"name": "Music", "parent": "Master", "volume": 0.8}],
//    "snapshots":   [{"name": "InDialog", "snapshotType": "InDialog", "volumes": {"Music": 0.4}}],
//    "clipGroups":  [{"id": "music_main_menu_theme", "mixer": "Music", "playOnAwake": false,
//                     "volume": 0.7, "clips": ["audio/music_main_menu_theme.ogg"]}]}

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "audio/available_mixer_snapshots.hpp"
#include "content/record_file.hpp"
#include "platform/resources/resources.hpp"

namespace sv {

class SoundsRecord {
public:
    static constexpr std::string_view RESOURCE_PATH = "records/sounds";

    struct MixerGroup {
        std::string name;
        std::string parent;  // empty for a top group
        float volume = 1.0f;
    };
    struct Snapshot {
        std::string name;
        AvailableMixerSnapshots snapshotType = AvailableMixerSnapshots::Normal;
        std::vector<std::pair<std::string, float>> volumes;
    };
    struct ClipGroup {
        std::string id;
        std::string mixer;
        bool playOnAwake = false;
        float volume = 1.0f;
        std::vector<std::string> clips;  // files under the data folder: "audio/….ogg"
        // The scenes that can play the group; none listed: every scene. The
        // decoded sound of a group no group of the current scene shares is
        // let go at the scene change (music is large once decoded).
        std::vector<std::string> scenes;
    };

    static SoundsRecord Load(const platform::Resources& resources, std::string_view resourcePath = RESOURCE_PATH);
    static SoundsRecord Parse(const RecordFile& file);

    std::vector<MixerGroup> mixerGroups;
    std::vector<Snapshot> snapshots;
    std::vector<ClipGroup> clipGroups;
};

}  // namespace sv
