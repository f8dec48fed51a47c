#include "audio/sounds_record.hpp"

#include <filesystem>

namespace sv {
namespace {

using Json = RecordFile::Json;

std::string Quoted(std::string_view list, std::size_t index, std::string_view name) {
    std::string entry = std::string(list) + "[" + std::to_string(index) + "]";
    if (!name.empty()) entry += " «" + std::string(name) + "»";
    return entry;
}

bool IsVolume(float v) { return v >= 0.0f && v <= 1.0f; }

template <typename T>
bool Has(const std::vector<T>& list, const std::string& name, std::size_t before) {
    for (std::size_t i = 0; i < before && i < list.size(); ++i) {
        if (list[i].name == name) return true;
    }
    return false;
}

// A clip names a file under the data folder that the game can play.
std::string ClipProblem(const std::string& clip) {
    if (clip.empty()) return "must not be empty";
    const std::filesystem::path path(clip);
    if (path.is_absolute()) return "must be a path inside the data folder, not " + clip;
    for (const auto& part : path.lexically_normal()) {
        if (part == "..") return "must stay inside the data folder: " + clip;
    }
    const std::string ext = path.extension().string();
    if (ext != ".wav" && ext != ".ogg") return "must be a .wav or .ogg file: " + clip;
    return {};
}

}  // namespace

SoundsRecord SoundsRecord::Load(const platform::Resources& resources, std::string_view resourcePath) {
    return Parse(RecordFile::Load(resources, resourcePath));
}

SoundsRecord SoundsRecord::Parse(const RecordFile& file) {
    const Json& root = file.Root();
    SoundsRecord record;

    const Json& groups = file.Array(root, "mixerGroups", "");
    if (groups.empty()) file.Fail("mixerGroups", "must hold at least one mixer group");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Json& g = groups[i];
        std::string entry = Quoted("mixerGroups", i, "");
        if (!g.is_object()) file.Fail(entry, "must be an object");
        MixerGroup group;
        group.name = file.String(g, "name", entry);
        entry = Quoted("mixerGroups", i, group.name);
        if (group.name.empty()) file.Fail(entry, "name must not be empty");
        if (Has(record.mixerGroups, group.name, record.mixerGroups.size())) {
            file.Fail(entry, "name is used by an earlier mixer group");
        }
        if (g.contains("parent")) {
            group.parent = file.String(g, "parent", entry);
            if (!Has(record.mixerGroups, group.parent, record.mixerGroups.size())) {
                file.Fail(entry, "parent must name a mixer group listed before it");
            }
        }
        group.volume = file.Float(g, "volume", entry);
        if (!IsVolume(group.volume)) file.Fail(entry, "volume must be between 0 and 1");
        record.mixerGroups.push_back(std::move(group));
    }

    const Json& snapshots = file.Array(root, "snapshots", "");
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        const Json& s = snapshots[i];
        std::string entry = Quoted("snapshots", i, "");
        if (!s.is_object()) file.Fail(entry, "must be an object");
        Snapshot snapshot;
        snapshot.name = file.String(s, "name", entry);
        entry = Quoted("snapshots", i, snapshot.name);
        if (snapshot.name.empty()) file.Fail(entry, "name must not be empty");
        if (Has(record.snapshots, snapshot.name, record.snapshots.size())) {
            file.Fail(entry, "name is used by an earlier snapshot");
        }
        const std::string type = file.String(s, "snapshotType", entry);
        if (type == "Normal") {
            snapshot.snapshotType = AvailableMixerSnapshots::Normal;
        } else if (type == "InDialog") {
            snapshot.snapshotType = AvailableMixerSnapshots::InDialog;
        } else {
            file.Fail(entry, "snapshotType must be Normal or InDialog, not " + type);
        }
        const auto volumes = s.find("volumes");
        if (volumes == s.end() || !volumes->is_object()) {
            file.Fail(entry, "volumes must be an object of mixer group volumes");
        }
        for (const auto& [group, value] : volumes->items()) {
            if (!Has(record.mixerGroups, group, record.mixerGroups.size())) {
                file.Fail(entry, "volumes names " + group + ", which is not a mixer group");
            }
            if (!value.is_number() || !IsVolume(value.get<float>())) {
                file.Fail(entry, "the volume of " + group + " must be a number between 0 and 1");
            }
            snapshot.volumes.emplace_back(group, value.get<float>());
        }
        record.snapshots.push_back(std::move(snapshot));
    }

    const Json& clipGroups = file.Array(root, "clipGroups", "");
    for (std::size_t i = 0; i < clipGroups.size(); ++i) {
        const Json& c = clipGroups[i];
        std::string entry = Quoted("clipGroups", i, "");
        if (!c.is_object()) file.Fail(entry, "must be an object");
        ClipGroup group;
        group.id = file.String(c, "id", entry);
        entry = Quoted("clipGroups", i, group.id);
        if (group.id.empty()) file.Fail(entry, "id must not be empty");
        for (const ClipGroup& earlier : record.clipGroups) {
            // Lookups take the first group of a name: a second one could never play.
            if (earlier.id == group.id) file.Fail(entry, "id is used by an earlier clip group");
        }
        group.mixer = file.String(c, "mixer", entry);
        if (!Has(record.mixerGroups, group.mixer, record.mixerGroups.size())) {
            file.Fail(entry, "mixer must name a mixer group, not " + group.mixer);
        }
        group.playOnAwake = file.Bool(c, "playOnAwake", entry);
        group.volume = file.Float(c, "volume", entry);
        if (!IsVolume(group.volume)) file.Fail(entry, "volume must be between 0 and 1");
        group.clips = file.StringList(c, "clips", entry);
        if (group.clips.empty()) file.Fail(entry, "clips must name at least one sound file");
        for (const std::string& clip : group.clips) {
            if (const std::string problem = ClipProblem(clip); !problem.empty()) file.Fail(entry, "clips: " + problem);
        }
        if (c.contains("scenes")) {
            group.scenes = file.StringList(c, "scenes", entry);
            if (group.scenes.empty()) file.Fail(entry, "scenes must name at least one scene when given");
            for (const std::string& scene : group.scenes) {
                if (scene.empty()) file.Fail(entry, "scenes: a scene name must not be empty");
            }
        }
        record.clipGroups.push_back(std::move(group));
    }
    return record;
}

}  // namespace sv
