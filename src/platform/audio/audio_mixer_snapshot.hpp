#pragma once
// A named state of the mixer: the volume of each group it names. Groups it
// leaves out go back to the volume they were made with.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class AudioMixerSnapshot {
public:
    AudioMixerSnapshot(std::string name, std::vector<std::pair<std::string, float>> volumes)
        : _name(std::move(name)), _volumes(std::move(volumes)) {}

    const std::string& Name() const { return _name; }
    const std::vector<std::pair<std::string, float>>& Volumes() const { return _volumes; }
    std::optional<float> VolumeOf(std::string_view group) const {
        for (const auto& [name, volume] : _volumes) {
            if (name == group) return volume;
        }
        return std::nullopt;
    }

private:
    std::string _name;
    std::vector<std::pair<std::string, float>> _volumes;
};

}  // namespace platform
